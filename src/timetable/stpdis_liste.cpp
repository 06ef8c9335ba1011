// The list blocks of a printed timetable - legend, abbreviations and lesson
// list - next to the grid or on sheets of their own, and the legend sheets
// of the overviews.
#include <algorithm>
#include <cstdlib>

#include "base/seitenlayout.h"
#include "model/stpel.h"
#include "report/listendruck.h"
#include "report/listendruck_zeichnen.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"

void CStpDis::PrepareUntListe()
{
    m_UntListe = nullptr;
    if (m_Stp.m_nFormat > 10) return;
    CMask0* ansicht = m_Stp.m_nUntListenLage == CStp::kLageKeine
                          ? nullptr
                          : TheAnsichtenVerw().FindMask0(m_Stp.m_strUntAnsicht, masktyp::kUn, m_Stp.m_cArt);
    if (ansicht == nullptr) {
        m_Stp.m_nUntListenLage = CStp::kLageKeine;
        return;
    }
    m_UntListe = [ansicht](CStpEl& element, CListe& liste) {
        CMaskeUnt maske(*ansicht);
        const std::size_t vorher = liste.m_zeilen.size();
        maske.DruckeUntListe(liste, {&element}, 0);
        return liste.m_zeilen.size() > vorher;
    };
}

CStpDruckInfo* CStpDis::FillListe(int lage, CStpDruckInfo* info, int flags)
{
    if (lage == CStp::kLageKeine) return nullptr;
    const bool einzeln = m_Stp.m_nFormat < 11;
    if (info != nullptr) {
        const bool gerade = info->nSeite % 2 == 0;
        if ((flags & kFuellenEigeneSeite) != 0) {
            // Own-sheet blocks; single timetables put them on the even sheets.
            if (lage != CStp::kLageEigeneSeite || (einzeln && !gerade)) return nullptr;
        } else {
            if (lage == CStp::kLageEigeneSeite || (einzeln && m_bListenSeitenWechsel && gerade)) return nullptr;
        }
    }
    const int art = m_Stp.m_nFormat <= 10 ? 2 : 1;
    if ((flags & kFuellenLegende) != 0 && m_Stp.GetLegendenLage() > 0) {
        m_Layout.SammleLegende(art);
        m_Layout.OrdneLegende();
        m_Layout.LegendeInListe(m_Liste);
    }
    if ((flags & kFuellenKuerzel) != 0) {
        m_Layout.SammleLegende(art + 4);
        m_Layout.OrdneLegende();
        m_Layout.KuerzelInListe(m_Liste);
        m_Layout.SammleLegende(art);
    }
    if ((flags & kFuellenUnterricht) != 0 && m_UntListe && m_Layout.m_pElement != nullptr) {
        m_UntListe(*m_Layout.m_pElement, m_Liste);
    }
    return info;
}

int CStpDis::DrawListe(int lage, CStpDruckInfo* info, CRect rechteck, CZeichenflaeche& flaeche,
                       std::optional<int> yGegeben, int* unten, int listenSeite, int flags)
{
    if (m_Liste.m_zeilen.empty()) return 0;
    const bool zaehlen = (flags & kNurZaehlen) != 0;
    int modus = 0;
    int xVersatz = 0;
    int yVersatz = 0;
    if ((lage & CStp::kLageEigeneSeite) != 0) {
        modus = (m_Layout.m_nFlags & CStpLayout::kHtml) != 0 ? 3 : 11;
        if (yGegeben) {
            yVersatz = m_nH1 / 2;
        } else {
            int y = -m_nH1 - 2 * m_nH2 - m_nRand;
            if (!zaehlen) {
                y = DrawKopfUndPlan(flaeche, rechteck.right - rechteck.left, kNurKopf);
                // The heading fields moved the origin; the block is placed
                // from the sheet's.
                m_Stp.m_SeitenLayout.MoveOrigin(0, 0);
            }
            // Below the heading: a line further down on the overviews, half
            // a line on single timetables and the week overview.
            yVersatz = m_Stp.m_nFormat > 11 ? y + m_nH1 : y - m_nH1 / 2;
        }
    } else {
        // Next to the grid; the footer keeps its room below.
        modus = 7;
        rechteck.bottom += 7 * m_nH1 / 2;
        const int g = m_Layout.m_nBreite + 3 * ZeichenBreite();
        const int h = m_Layout.m_nHoehe + 3 * ZeichenBreite();
        if ((lage & CStp::kLageRechts) != 0) {
            xVersatz = g;
            rechteck.left += g;
            rechteck.top += m_nRand;
            yVersatz = m_nRand;
            if ((lage & CStp::kLageUntenRechts) == 0) rechteck.bottom = rechteck.top - m_Layout.m_nHoehe;
        } else if ((lage & CStp::kLageUnten) != 0) {
            rechteck.top -= h;
            yVersatz = -h;
            if ((lage & CStp::kLageUntenRechts) == 0) rechteck.right = rechteck.left + m_Layout.m_nBreite;
        } else {
            rechteck.top -= h;
            rechteck.left += g;
            xVersatz = g;
            yVersatz = -h;
        }
    }

    CListenMasse& masse = m_Liste.m_masse;
    masse.nSeitenBreite = rechteck.right - rechteck.left;
    masse.nSeitenHoehe = rechteck.bottom - rechteck.top;
    masse.bSeiteVonVorbereitung = false;
    CListenDruck druck(m_Liste, flaeche);
    druck.Seitenumbruch(modus);
    const int seiten = masse.nSeiten * std::max(druck.HorizontaleSeiten(), 1);
    if (zaehlen) {
        m_Liste.ZeilenLeeren();
        return seiten;
    }

    CSeitenLayout& layout = m_Stp.m_SeitenLayout;
    layout.MoveOriginFromCurrent(xVersatz, yVersatz);
    Ursprung(flaeche);
    masse.nY = 0;
    CListenZeichnen(m_Liste, flaeche).DrawPage(listenSeite, modus | CListenZeichnen::kOhneBild);
    if (unten != nullptr) *unten = m_nRand + masse.nY + yVersatz;
    m_Liste.ZeilenLeeren();
    layout.RestoreOrigin();
    Ursprung(flaeche);
    masse.nY = 0;
    (void)info;
    return 1;
}

int CStpDis::PrintLegendenSeite(CZeichenflaeche& flaeche, CStpDruckInfo* info)
{
    m_Layout.ElementAufbauen();
    m_Stp.m_SeitenLayout.SetOrigin(0, 0);
    Ursprung(flaeche);
    if (m_Stp.HatFlag(CStp::kLegendenBlatt)) {
        FillListe(CStp::kLageEigeneSeite, info, kFuellenEigeneSeite | kFuellenLegende);
    }
    int unten = 0;
    return DrawListe(CStp::kLageEigeneSeite, info, {0, -m_nH1, SeitenBreite(), m_nKopfHoehe - SeitenHoehe()}, flaeche,
                     std::nullopt, &unten, 1, 0);
}

int CStpDis::PrintLegendenSeiteN(CZeichenflaeche& flaeche, int legendenSeite, CStpDruckInfo* info)
{
    m_Stp.m_SeitenLayout.SetOrigin(0, 0);
    Ursprung(flaeche);
    FillListe(CStp::kLageEigeneSeite, info, kFuellenEigeneSeite | kFuellenLegende);
    int unten = 0;
    return DrawListe(CStp::kLageEigeneSeite, info, {0, 0, SeitenBreite(), -SeitenHoehe()}, flaeche, std::nullopt,
                     &unten, legendenSeite, 0);
}

void CStpDis::CountLegendenSeiten(CZeichenflaeche& flaeche, CStpDruckInfo* info)
{
    if (m_nLegendenSeiten != 0) return;
    m_Layout.LegendenListeVorbereiten(m_Liste);
    FillListe(CStp::kLageEigeneSeite, info, kFuellenEigeneSeite | kFuellenLegende);
    m_nLegendenSeiten = DrawListe(CStp::kLageEigeneSeite, info, {0, 0, SeitenBreite(), -SeitenHoehe()}, flaeche,
                                  std::nullopt, nullptr, 1, kNurZaehlen);
}
