#include "settings/assistent_uebersicht.h"

#include <algorithm>

#include "base/meldung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "settings/assistent_zeilen.h"
#include "views/editsperre.h"

namespace {

constexpr int kFrageLoeschen = 6505;
constexpr int kHinweisUnterricht = 0x20;

std::string AssistElementName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

SAssistUebersichtZeile AssistKoppZeile(CUnt& unt, const CKoppZeile& zeile)
{
    SAssistUebersichtZeile ergebnis;
    ergebnis.pUnt = &unt;
    ergebnis.strLehrer = AssistElementName(unt.GetLe(zeile.m_nLeIndex));
    ergebnis.strFach = AssistElementName(unt.GetFa(zeile.m_nFaIndex));
    for (const std::uint8_t position : zeile.m_aKlaIndex) {
        const CKla* klasse = unt.GetKla(position);
        if (klasse == nullptr) continue;
        if (!ergebnis.strKlassen.empty()) ergebnis.strKlassen += ',';
        ergebnis.strKlassen += klasse->m_strName;
    }
    return ergebnis;
}

}  // namespace

std::vector<SAssistUebersichtZeile> AssistUebersichtZeilen()
{
    const CAssistUnterrichte& eigene = TheAssistUnterrichte();
    const CUntListe& liste = TheUntListe();
    std::vector<CUnt*> unterrichte;
    for (int i = 0; i < liste.GetCount(); ++i) {
        CUnt* unt = liste.GetUnt(i);
        if (unt != nullptr && !unt->IsGeloescht() && !unt->m_aKoppZeilen.empty() && eigene.Enthaelt(unt->m_nNummer))
            unterrichte.push_back(unt);
    }
    // The highest number first; a lesson's rows stay together.
    std::stable_sort(unterrichte.begin(), unterrichte.end(),
                     [](const CUnt* a, const CUnt* b) { return a->m_nNummer > b->m_nNummer; });
    std::vector<SAssistUebersichtZeile> zeilen;
    for (CUnt* unt : unterrichte) {
        for (std::size_t i = 0; i < unt->m_aKoppZeilen.size(); ++i) {
            SAssistUebersichtZeile zeile = AssistKoppZeile(*unt, unt->m_aKoppZeilen[i]);
            if (i == 0) {
                zeile.bKopf = true;
                zeile.strNummer = std::to_string(unt->m_nNummer);
                zeile.strStunden = std::to_string(unt->m_nStunden);
            }
            zeilen.push_back(std::move(zeile));
        }
    }
    return zeilen;
}

bool AssistUnterrichtLoeschen(CUnt* unt)
{
    if (unt == nullptr || unt->m_nNummer == 0 || unt->IsGeloescht()) return false;
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 0) != 0) return false;
    if (ShowMeldung(kFrageLoeschen, std::to_string(unt->m_nNummer), 0, {}, 0, MB_YESNO) != IDYES) return false;
    if (unt->Delete(0) == 0) return false;
    MarkDokumentGeaendert();
    TheDaten().UpdateAllViews(kHinweisUnterricht);
    return true;
}
