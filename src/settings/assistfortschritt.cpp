#include "settings/assistfortschritt.h"

#include <string>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/schuljahr.h"
#include "model/standardelemente.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

// The elements of the list that are not deleted.
std::vector<const CElement*> AssistLebende(const CElListe& liste)
{
    std::vector<const CElement*> result;
    for (int i = 0; i < liste.GetSize(); ++i) {
        const CElement* element = liste.GetAt(i);
        if (element != nullptr && !element->IsGeloescht()) result.push_back(element);
    }
    return result;
}

bool AssistPlatzhalter(const CElement* element)
{
    return element->m_strName.empty() || element->m_strName == kPlatzhalterName;
}

}  // namespace

bool IsDefaultSchuljahr(CSchuljahr& schuljahr)
{
    const CDatum beginn = schuljahr.GetBeginn();
    const auto [standardBeginn, standardEnde] = StandardSchuljahr(beginn.GetYmd() / 10000);
    const CDatum ende = schuljahr.GetEnde();
    return beginn.GetTag() == standardBeginn.GetTag() && ende.GetTag() == standardEnde.GetTag();
}

bool IsDefaultZeitraster(const CZeitraster& raster)
{
    return raster.m_nTage == 6 && raster.m_nStundenProTag == 10 && raster.m_nNachmittag == 4 &&
           raster.m_nMittagKlassen == 0 && raster.m_nErsteNummer == 1 && raster.m_nMittagVon == 6 &&
           raster.m_nMittagBis == 7;
}

bool ListHasElements(const CElListe& liste)
{
    const auto elemente = AssistLebende(liste);
    if (elemente.size() != 1) return elemente.size() >= 2;
    return !AssistPlatzhalter(elemente.front());
}

bool LehrerVorhanden(const CElListe& liste)
{
    const auto elemente = AssistLebende(liste);
    switch (elemente.size()) {
    case 0:
        return false;
    case 1:
        return !AssistPlatzhalter(elemente[0]) && elemente[0]->m_strName != "?";
    case 2:
        return !(AssistPlatzhalter(elemente[0]) && elemente[1]->m_strName == "?");
    default:
        return true;
    }
}

bool UnterrichtVorhanden(const CUntListe& liste)
{
    std::vector<const CUnt*> unterrichte;
    for (int i = 0; i < liste.GetCount(); ++i) {
        const CUnt* unt = liste.GetUnt(i);
        if (unt != nullptr && !unt->IsGeloescht()) unterrichte.push_back(unt);
    }
    if (unterrichte.empty()) return false;
    return !(unterrichte.size() == 1 && unterrichte[0]->m_nNummer == 0 && unterrichte[0]->m_nStunden == 1);
}

bool HasKernzeiten(const CElListe& klassen)
{
    for (const CElement* klasse : AssistLebende(klassen)) {
        int anzahl = 0;
        for (int pos = 1; pos < klasse->m_Zeitwunsch.GetSize(); ++pos) {
            if (klasse->m_Zeitwunsch.Get(pos) == AssistKernwert) ++anzahl;
        }
        if (anzahl > 9) return true;
    }
    return false;
}

SAssistFortschritt SAssistFortschritt::Lesen()
{
    CDaten& daten = TheDaten();
    SAssistFortschritt f;
    f.bSchuljahr = !IsDefaultSchuljahr(TheSchuljahr());
    f.bZeitraster = !IsDefaultZeitraster(TheZeitraster());
    auto liste = [&daten](char art) -> const CElListe* { return daten.GetListe(art); };
    f.bRaeume = liste('R') != nullptr && ListHasElements(*liste('R'));
    f.bKlassen = liste('K') != nullptr && ListHasElements(*liste('K'));
    f.bFaecher = liste('F') != nullptr && ListHasElements(*liste('F'));
    f.bLehrer = liste('L') != nullptr && LehrerVorhanden(*liste('L'));
    f.bKernzeiten = liste('K') != nullptr && HasKernzeiten(*liste('K'));
    f.bUnterricht = UnterrichtVorhanden(TheUntListe());
    return f;
}
