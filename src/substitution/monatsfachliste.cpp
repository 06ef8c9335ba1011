#include "substitution/monatsfachliste.h"

#include <algorithm>
#include <string>

#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/schuljahrhilfen.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace monatsfachliste {

bool IstHOderX(const CUnt& unt)
{
    if (unt.m_pStatistikAT == nullptr) return false;
    const char art = unt.m_pStatistikAT->Zeichen(6);
    const char x = unt.m_pStatistikAT->Zeichen(7);
    return art == 'H' || art == 'h' || x == 'X' || x == 'x';
}

}  // namespace monatsfachliste

int MonatsFachListe(CLe& lehrer, int monat, std::vector<CMonatsFach>& liste)
{
    liste.clear();
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int erster = MonthStartDay(monat);
    const int monatVon = std::max(erster, jahr.m_Beginn.GetTag());
    const int monatBis = std::min(erster + CTagInfo(erster).m_nMonatsLaenge - 1, jahr.m_Ende.GetTag());
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt == nullptr || unt->IsGeloescht() || !monatsfachliste::IstHOderX(*unt)) continue;
        const int von = std::max(unt->m_VonDatum.GetTag(), jahr.m_Beginn.GetTag());
        const int bis = std::min(unt->m_BisDatum.GetTag(), jahr.m_Ende.GetTag());
        if (von < monatVon || von > monatBis) continue;
        for (int zeile = 0; zeile < static_cast<int>(unt->m_aKoppZeilen.size()); ++zeile) {
            const CKoppZeile& linie = unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)];
            if (linie.GetElement(*unt, 'L') != &lehrer) continue;
            CMonatsFach eintrag;
            eintrag.m_nVon = von;
            eintrag.m_nBis = std::max(von, bis);
            eintrag.m_nStunden = unt->m_nStunden;
            eintrag.m_nWert = CUnt::KoppZeileWert(unt.get(), &lehrer, zeile, CUnt::kWertMitATX);
            eintrag.m_pUnt = unt.get();
            eintrag.m_nZeile = zeile;
            liste.push_back(eintrag);
        }
    }
    return static_cast<int>(liste.size());
}
