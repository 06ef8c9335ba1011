#include "input/zeitwunschunt.h"

#include <array>

#include "input/zeitwunschregeln.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"

namespace {

void Anhaengen(std::vector<CElement*>& ziel, const auto& quelle)
{
    for (auto* element : quelle) {
        if (element != nullptr) ziel.push_back(element);
    }
}

// The row of one element (or of the lesson's own array).
SZwLupenZeile Zeile(int text, int zeile, const CZeitwunschArray& werte, const CTagesWerte* tage, int tag,
                    const CZwRaster& raster)
{
    SZwLupenZeile ergebnis;
    ergebnis.text = text;
    ergebnis.zeile = zeile;
    ergebnis.perioden.assign(static_cast<std::size_t>(raster.perioden) + 1, -1);
    for (int periode = 1; periode <= raster.perioden; ++periode) {
        if (const int slot = raster.Slot(tag, periode); slot != 0) {
            ergebnis.perioden[static_cast<std::size_t>(periode)] = werte.Get(slot);
        }
    }
    if (tage != nullptr) {
        ergebnis.tag = ZwTagCode(*tage, tag, 'T');
        ergebnis.vormittag = ZwTagCode(*tage, tag, 'V');
        ergebnis.nachmittag = ZwTagCode(*tage, tag, 'N');
    }
    return ergebnis;
}

}  // namespace

SZwUntElemente ZwUntElemente(const CUnt& unt)
{
    SZwUntElemente elemente;
    Anhaengen(elemente.lehrer, unt.m_apLe);
    Anhaengen(elemente.klassen, unt.m_apKla);
    Anhaengen(elemente.faecher, unt.m_apFa);
    std::vector<CRaum*> geplant;
    std::vector<CRaum*> wunsch;
    unt.GetRaeume(geplant, wunsch, 0);
    for (CRaum* raum : geplant) elemente.raeume.push_back(raum);
    return elemente;
}

CZeitwunschArray ZwKombiniereUnt(const CUnt& unt, bool ohneRaeume, int slots)
{
    const SZwUntElemente elemente = ZwUntElemente(unt);
    CZeitwunschArray kombi;
    for (const auto* gruppe : {&elemente.lehrer, &elemente.klassen, &elemente.faecher, &elemente.raeume}) {
        if (ohneRaeume && gruppe == &elemente.raeume) continue;
        for (const CElement* element : *gruppe) {
            if (element != nullptr) kombi = ZwKombiniere(kombi, element->m_Zeitwunsch, slots);
        }
    }
    return ZwKombiniere(kombi, unt.m_Zeitwunsch, slots);
}

CTagesWerte ZwKombiniereUntTage(const CUnt& unt, int tage)
{
    CTagesWerte kombi;
    const SZwUntElemente elemente = ZwUntElemente(unt);
    for (const auto* gruppe : {&elemente.klassen, &elemente.lehrer}) {
        for (const CElement* element : *gruppe) {
            if (const CTagesWerte* werte = element->GetTagesWerte()) ZwKombiniereTage(kombi, *werte, tage);
        }
    }
    return kombi;
}

std::vector<SZwLupenZeile> ZwLupenZeilen(const CUnt& unt, int tag, const CZwRaster& raster)
{
    const SZwUntElemente elemente = ZwUntElemente(unt);
    std::vector<SZwLupenZeile> zeilen;
    const std::array<std::pair<const std::vector<CElement*>*, std::pair<int, int>>, 4> gruppen{{
        {&elemente.lehrer, {1052, 2}},
        {&elemente.klassen, {1051, 2}},
        {&elemente.faecher, {6033, 1}},
        {&elemente.raeume, {6032, 1}},
    }};
    for (const auto& [liste, text] : gruppen) {
        for (const CElement* element : *liste) {
            if (element == nullptr) {
                SZwLupenZeile leer;
                leer.text = text.first;
                leer.zeile = text.second;
                leer.leer = true;
                zeilen.push_back(std::move(leer));
                continue;
            }
            SZwLupenZeile zeile =
                Zeile(text.first, text.second, element->m_Zeitwunsch, element->GetTagesWerte(), tag, raster);
            zeile.name = element->m_strName;
            zeilen.push_back(std::move(zeile));
        }
    }
    SZwLupenZeile eigene = Zeile(6024, 1, unt.m_Zeitwunsch, nullptr, tag, raster);
    eigene.name = std::to_string(unt.m_nNummer);
    zeilen.push_back(std::move(eigene));
    return zeilen;
}
