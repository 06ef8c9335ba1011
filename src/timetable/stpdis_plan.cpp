// Single timetables (formats 01 and 10): several plans to a sheet, or a plan
// and its lists on alternating sheets.
#include <algorithm>
#include <cstddef>

#include "base/seitenlayout.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "report/druckkopffussdruck.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"

void CStpDis::CountPlanSeiten()
{
    m_bListenSeitenWechsel = false;
    m_nPlaeneProSeite = std::max(m_Stp.m_nPlaeneProSeite, 1);
    m_nPlaeneUntereinander = std::max(m_Stp.m_nPlaeneUntereinander, 1);
    m_nPlaeneNebeneinander = std::max(m_Stp.m_nPlaeneNebeneinander, 1);
    const bool eigeneSeite = m_Stp.GetLegendenLage() == CStp::kLageEigeneSeite ||
                             m_Stp.m_nKuerzelLage == CStp::kLageEigeneSeite ||
                             m_Stp.m_nUntListenLage == CStp::kLageEigeneSeite;
    if (eigeneSeite) {
        // Every timetable sheet is followed by the sheet of its lists.
        m_nPlaeneProSeite = m_nPlaeneUntereinander = m_nPlaeneNebeneinander = 1;
        m_nSeiten = 2 * m_nDruckElemente;
        m_bListenSeitenWechsel = true;
    } else if (m_Stp.HatFlag(CStp::kWochenModus)) {
        const int elemente = m_nDruckElemente / m_nWochen;
        m_nSeiten = ((m_nWochen - 1) / m_nPlaeneProSeite + 1) * elemente;
    } else {
        m_nSeiten = (m_nDruckElemente + m_nPlaeneProSeite - 1) / m_nPlaeneProSeite;
    }
    m_Layout.m_nSpaltenProSeite = std::max(m_Layout.m_nSpalten, 1);
    m_Layout.m_nZeilenProSeite = std::max(m_Layout.m_nZeilen, 1);
}

void CStpDis::PrintPlanSeite(CZeichenflaeche& flaeche, CStpDruckInfo* info)
{
    const int seite = info != nullptr ? info->nSeite : 1;
    m_nAktSeite = seite;
    const int luecke = 4 * ZeichenBreite();
    const int lueckeUnten = 3 * m_nH1;
    int nebeneinander = std::max(m_nPlaeneNebeneinander, 1);
    int untereinander = std::max(m_nPlaeneUntereinander, 1);
    const int proSeite = std::max(m_nPlaeneProSeite, 1);
    // A print of fewer timetables than a sheet has places (one class, the
    // few weeks of one element) shares the sheet among those it has.
    const int eintraege = std::min(proSeite, m_Stp.HatFlag(CStp::kWochenModus) ? m_nWochen : m_nDruckElemente);
    if (eintraege >= 1 && eintraege < nebeneinander * untereinander) {
        nebeneinander = std::min(nebeneinander, eintraege);
        untereinander = (eintraege + nebeneinander - 1) / nebeneinander;
    }
    const int breite = (SeitenBreite() - (nebeneinander - 1) * luecke) / nebeneinander;
    const int hoehe = (SeitenHoehe() - (untereinander - 1) * lueckeUnten) / untereinander;

    m_Layout.SetDruckBereich(0, 0, breite, -hoehe, CStpLayout::kBereichPassend);
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        m_Layout.m_Minuten.Ganz();
        m_Layout.m_nErsteZeile = 1;
        m_Layout.m_nErsteSpalte = 1;
        if (m_Stp.m_bMinutenZeilen) m_Layout.m_nZeilenProSeite = std::max(m_Layout.m_nZeilen, 1);
        else m_Layout.m_nSpaltenProSeite = std::max(m_Layout.m_nSpalten, 1);
        m_Layout.MinutenAusdehnung();
    }

    const bool wochen = m_Stp.HatFlag(CStp::kWochenModus);
    int erster = proSeite * (seite - 1);
    if (wochen) {
        const int f = (m_nWochen - 1) / proSeite + 1;
        erster = proSeite * ((seite - 1) % f) + m_nWochen * ((seite - 1) / f);
    }
    if (m_bListenSeitenWechsel) erster /= 2;

    const auto elementVon = [this](int i) { return m_aDruckElemente[static_cast<std::size_t>(i)]; };
    int i = erster;
    bool ende = false;
    for (int c = 0; c < nebeneinander && !ende; ++c) {
        for (int r = 0; r < untereinander; ++r, ++i) {
            // The sheet ends after the last entry and, in week mode, where
            // the element changes.
            ende = i >= m_nDruckElemente || (wochen && elementVon(i) != elementVon(erster));
            if (ende) break;
            if (m_nWochen > 1) {
                // The plan of week i mod weeks of the chosen range.
                m_nWoche = i % m_nWochen;
                const int von = m_nBereichVon + 7 * m_nWoche;
                const int bis = von + std::max(TheZeitraster().m_nTage, 1) - 1;
                m_Layout.SetZeitbereich(von, bis);
                const CTageSpanne spanne{von, bis};
                TheDruckKopfFussDruck().SetPeriodenText(&spanne);
                TheDruckKopfFussDruck().SetZeitraumText(&spanne);
            }
            const int x = c * (breite + luecke);
            const int y = -r * (hoehe + lueckeUnten);
            PrintPlan(flaeche, elementVon(i), {x, y, x + breite, y - hoehe}, info);
        }
    }
    m_Stp.m_SeitenLayout.SetOrigin(0, 0);
    Ursprung(flaeche);
}

void CStpDis::PrintPlan(CZeichenflaeche& flaeche, CStpEl* element, const CRect& ziel, CStpDruckInfo* info)
{
    m_Layout.MinutenAusdehnung();
    m_Layout.m_pElement = element;
    m_Layout.ElementAufbauen();
    m_Stp.m_SeitenLayout.SetOrigin(ziel.left, ziel.top);
    Ursprung(flaeche);
    const int breite = ziel.right - ziel.left;
    const CRect bereich{0, 0, breite, ziel.bottom - ziel.top};
    const int seite = info != nullptr ? info->nSeite : 1;

    const int legende = m_Stp.GetLegendenLage();
    FillListe(legende, info, kFuellenEigeneSeite | kFuellenLegende);
    FillListe(m_Stp.m_nUntListenLage, info, kFuellenEigeneSeite | kFuellenUnterricht);
    FillListe(m_Stp.m_nKuerzelLage, info, kFuellenEigeneSeite | kFuellenKuerzel);
    int unten = 0;
    if (!m_Liste.m_zeilen.empty()) {
        DrawListe(CStp::kLageEigeneSeite, info, bereich, flaeche, std::nullopt, &unten, 1, 0);
        return;
    }
    if (legende != CStp::kLageEigeneSeite || seite % 2 == 1) {
        // The grid fills its place on the sheet; the next timetable starts
        // from the layout's own size again.
        const int gridBreite = m_Layout.m_nBreite;
        const int gridHoehe = m_Layout.m_nHoehe;
        const int oben = DrawKopfUndPlan(flaeche, breite, 0, ziel.top - ziel.bottom);
        // Block bottoms are relative to the grid's origin.
        int tiefste = -m_Layout.m_nHoehe;
        const auto block = [&](int lage, int flags) {
            FillListe(lage, info, flags);
            int blockUnten = 0;
            if (DrawListe(lage, info, bereich, flaeche, oben, &blockUnten, 1, 0) == 1) {
                tiefste = std::min(tiefste, blockUnten);
            }
        };
        block(legende, kFuellenLegende);
        block(m_Stp.m_nKuerzelLage, kFuellenKuerzel);
        block(m_Stp.m_nUntListenLage, kFuellenUnterricht);
        m_Stp.m_SeitenLayout.RestoreOrigin();
        Ursprung(flaeche);
        TheDruckKopfFussDruck().DrawFooter(flaeche, oben + tiefste - m_nH1 / 2, breite);
        m_Layout.m_nBreite = gridBreite;
        m_Layout.m_nHoehe = gridHoehe;
        return;
    }
    TheDruckKopfFussDruck().DrawHeader(flaeche, breite, seite);
}
