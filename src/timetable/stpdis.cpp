#include "timetable/stpdis.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/zeichenmittel.h"
#include "model/element.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "report/druckkopffussdruck.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpdruckbericht.h"
#include "timetable/stplayout.h"
#include "timetable/stpmassstab.h"

namespace {

bool StpMinutenModus() { return TheMinutenEinstellungen().m_bMinutenModus; }

int StpZeilenHoehe(const CSchrift& vorlage, CZeichenflaeche& flaeche)
{
    CSchrift schrift = vorlage;
    schrift.Select(flaeche, 0);
    return schrift.m_nZeilenHoehe;
}

}  // namespace

CStpDis::CStpDis(CStp& stp, CStpLayout& layout) : m_Stp(stp), m_Layout(layout)
{
    m_Liste.m_pLayout = &m_Stp.m_SeitenLayout;
    m_Liste.m_pSchrift = &m_Stp.m_aSchriften[CStp::kBasisSchrift];
}

CStpDis::~CStpDis() = default;

int CStpDis::SeitenBreite() const { return m_Stp.m_SeitenLayout.GetSeitenBreite(); }

int CStpDis::SeitenHoehe() const { return std::abs(m_Stp.m_SeitenLayout.GetSeitenHoehe()); }

int CStpDis::ZeichenBreite() const { return m_nBasisZeichenBreite; }

void CStpDis::Ursprung(CZeichenflaeche& flaeche) const
{
    flaeche.SetUrsprung(m_Stp.m_SeitenLayout.GetZeichenUrsprung());
}

void CStpDis::ProSeiteAusFormat()
{
    const bool woche = m_Stp.GetLayoutCode() == 11;
    const int spalten = CStp::ProSeite(woche ? m_Stp.m_nSpalten11 : m_Stp.m_nSpaltenUebersicht);
    const int zeilen = CStp::ProSeite(woche ? m_Stp.m_nZeilen11 : m_Stp.m_nZeilenUebersicht);
    m_Layout.m_nSpaltenProSeite = std::max(1, std::min(spalten, m_Layout.m_nSpalten));
    m_Layout.m_nZeilenProSeite = std::max(1, std::min(zeilen, m_Layout.m_nZeilen));
}

// ---- The view's print steps ------------------------------------------------

int CStpDis::BeginDruck(CZeichenflaeche& flaeche, const CGeraetMasse& geraet)
{
    m_Stp.m_SeitenLayout.CalcPage(geraet);
    m_Layout.m_nFlags |= CStpLayout::kDrucken;
    m_nDruckElemente = static_cast<int>(m_aDruckElemente.size());
    // The week overview walks the elements of the print.
    m_Layout.m_apAuswahl = m_aDruckElemente;
    m_nWochen = std::max(m_nWochen, 1);
    if (m_nBereichVon == 0) m_nBereichVon = m_Layout.m_nVonTag;

    CSchrift basis = m_Stp.m_aSchriften[CStp::kBasisSchrift];
    basis.Select(flaeche, 0);
    m_nBasisZeichenBreite = basis.m_nZeichenBreite;
    m_nH1 = basis.m_nZeilenHoehe;
    m_nH2 = StpZeilenHoehe(m_Stp.m_aSchriften[CStp::kSchrift11], flaeche);
    m_nRand = 4 * std::max(CZeichenMittel::Get().W1(), 1);

    // The page number stands in the header of every sheet.
    CDruckKopfFussDruck& kopfFuss = TheDruckKopfFussDruck();
    kopfFuss.Begin(basis, 0);
    kopfFuss.SetUeberschriftSchrift(basis);
    kopfFuss.m_bDruckAktiv = 1;
    // The header names the period and the date range of the layout.
    if (m_Layout.m_nVonTag > 0) {
        const CTageSpanne spanne{m_Layout.m_nVonTag, m_Layout.m_nBisTag};
        kopfFuss.SetPeriodenText(&spanne);
        kopfFuss.SetZeitraumText(&spanne);
    }

    m_nSeiten = 0;
    m_nLegendenSeiten = 0;
    const int format = m_Stp.m_nFormat;
    if (format <= 30) m_Layout.SammleLeereZeilen();
    PrepareUntListe();
    CStpDruckInfo info;
    if (format == 1 || format == 10) CountPlanSeiten();
    else if (format >= 11 && format <= 30) PrepareUebersicht(flaeche, &info);
    m_nSpaltenProSeiteAlt = m_Layout.m_nSpaltenProSeite;
    m_nZeilenProSeiteAlt = m_Layout.m_nZeilenProSeite;
    return m_nSeiten;
}

void CStpDis::DruckSeite(CZeichenflaeche& flaeche, int seite)
{
    m_Layout.m_nSpaltenProSeite = m_nSpaltenProSeiteAlt;
    m_Layout.m_nZeilenProSeite = m_nZeilenProSeiteAlt;
    CStpDruckInfo info{seite};
    const int format = m_Stp.m_nFormat;
    if (format == 1 || format == 10) PrintPlanSeite(flaeche, &info);
    else if (format >= 11 && format <= 30) PrintUebersichtSeite(flaeche, &info);
}

void CStpDis::EndDruck()
{
    m_Layout.m_nFlags &= ~CStpLayout::kDrucken;
    m_Liste.Reset();
    CDruckKopfFussDruck& kopfFuss = TheDruckKopfFussDruck();
    kopfFuss.m_bDruckAktiv = 0;
    kopfFuss.EndeDruck();
}

// ---- Overviews -------------------------------------------------------------

void CStpDis::PrepareUebersicht(CZeichenflaeche& flaeche, CStpDruckInfo* info)
{
    m_nKopfHoehe = (m_nH1 + 2 * m_nH2) * 3 / 2;
    if (m_Stp.GetLayoutCode() == 11) {
        m_nKopfHoehe = TitelHoehe(flaeche) + 3 * m_nH2 + 2 * m_nH1;
    }
    CountUebersichtSeiten(flaeche, info);
}

void CStpDis::CountUebersichtSeiten(CZeichenflaeche& flaeche, CStpDruckInfo* info)
{
    const int layout = m_Stp.GetLayoutCode();
    m_Layout.SetDruckBereich(0, 0, SeitenBreite() - 2 * m_nRand, m_nKopfHoehe - SeitenHoehe(),
                             CStpLayout::kBereichPassend);
    ProSeiteAusFormat();

    int legende = 0;
    if (m_Stp.HatFlag(CStp::kLegendenBlatt)) {
        if (layout == 11) {
            legende = 1;
        } else {
            CountLegendenSeiten(flaeche, info);
            legende = m_nLegendenSeiten;
        }
    }
    m_nSeitenQuer = (m_Layout.m_nSpalten - 1) / m_Layout.m_nSpaltenProSeite + 1;
    m_nSeitenHoch = (m_Layout.m_nZeilen - 1) / m_Layout.m_nZeilenProSeite + 1;
    if (StpMinutenModus()) {
        const int tage = m_Stp.m_nLetzterTag - m_Stp.m_nErsterTag + 1;
        const int proSeite = std::max(m_Stp.m_nTageProSeite, 1);
        const int baender = (tage + proSeite - 1) / proSeite;
        if (layout == 11 || layout == 30) m_nSeitenHoch = baender;
        else m_nSeitenQuer = baender;
    }
    m_nSeitenProElement = m_nSeitenQuer * m_nSeitenHoch;
    m_nSeiten = m_nSeitenProElement + legende;
    if (layout == 11) {
        if (m_Stp.HatFlag(CStp::kLegendenBlatt)) ++m_nSeitenProElement;
        m_nSeiten = m_nDruckElemente * m_nSeitenProElement;
    }
    if (!StpMinutenModus() && layout >= 11) {
        const int k = m_Layout.FindSeite(CStpLayout::kAlleSeiten);
        m_nSeitenProElement = k;
        if (layout == 11) {
            m_nSeiten = k;
            m_nSeitenProElement = std::max(1, k / std::max(m_nDruckElemente, 1));
        } else {
            m_nSeiten = k + legende;
        }
    }
}

void CStpDis::PrintUebersichtSeite(CZeichenflaeche& flaeche, CStpDruckInfo* info)
{
    const int seite = info != nullptr ? info->nSeite : 1;
    m_nAktSeite = seite;
    const int layout = m_Stp.GetLayoutCode();
    m_Stp.m_SeitenLayout.SetOrigin(0, 0);
    Ursprung(flaeche);

    const int proElement = std::max(m_nSeitenProElement, 1);
    const int eintrag = std::max(0, std::min((seite - 1) / proElement, m_nDruckElemente - 1));
    if (layout == 11 && eintrag < m_nDruckElemente) {
        m_Layout.m_pElement = m_aDruckElemente[static_cast<std::size_t>(eintrag)];
        m_Layout.ElementAufbauen();
    }
    ProSeiteAusFormat();

    if (layout > 11 && m_Stp.HatFlag(CStp::kLegendenBlatt) && seite > m_nSeitenProElement) {
        PrintLegendenSeiteN(flaeche, seite - m_nSeitenProElement, info);
        return;
    }
    if (!StpMinutenModus()) {
        if (m_Layout.FindSeite(seite) == CStpLayout::kLegendenSeite && layout == 11) {
            PrintLegendenSeite(flaeche, info);
            return;
        }
    } else {
        MinutenSeite(seite, eintrag);
        if (m_Layout.m_nErsteSpalte < 0) {
            PrintLegendenSeite(flaeche, info);
            return;
        }
    }

    m_Layout.SetDruckBereich(0, 0, 0, 0, CStpLayout::kBereichBehalten);
    DrawKopfUndPlan(flaeche, SeitenBreite(), 0);
    TheDruckKopfFussDruck().DrawFooter(flaeche, -(m_nH1 / 2) - m_Layout.m_nHoehe, SeitenBreite());
}

void CStpDis::MinutenSeite(int seite, int eintrag)
{
    // The sheet is cut by weekdays: row band by row band within a column
    // band. A column band beyond the sheets across of layout 11 is the
    // element's legend sheet (the first column is then set to -1).
    const int layout = m_Stp.GetLayoutCode();
    int r = layout == 11 ? seite - m_nSeitenProElement * eintrag : seite;
    int band = 1;
    const int hoch = std::max(m_nSeitenHoch, 1);
    while (r > hoch) {
        r -= hoch;
        ++band;
    }
    m_Layout.m_nErsteZeile = m_nZeilenProSeiteAlt * (r - 1) + 1;
    m_Layout.m_nErsteSpalte = m_nSpaltenProSeiteAlt * (band - 1) + 1;
    if (layout == 11 && band > m_nSeitenQuer) {
        m_Layout.m_nErsteSpalte = -1;
        return;
    }
    const int proSeite = std::max(m_Stp.m_nTageProSeite, 1);
    const int erster = proSeite * ((layout == 20 ? band : r) - 1) + m_Stp.m_nErsterTag;
    const int letzter = std::min(erster + proSeite - 1, m_Stp.m_nLetzterTag);
    const CZeitraster& raster = TheZeitraster();
    const auto tagesZeilen = [&raster](int tag) {
        const auto index = static_cast<std::size_t>(tag);
        return index < raster.m_aTage.size() ? static_cast<int>(raster.m_aTage[index].m_nStunden) : 0;
    };
    int davor = 0;
    int darin = 0;
    for (int tag = m_Stp.m_nErsterTag; tag <= m_Stp.m_nLetzterTag; ++tag) {
        if (tag < erster) davor += tagesZeilen(tag);
        else if (tag <= letzter) darin += tagesZeilen(tag);
    }
    CMinutenModell& minuten = m_Layout.m_Minuten;
    const auto tagIndex = [&minuten](int tag) {
        return static_cast<std::size_t>(std::clamp(tag, 0, static_cast<int>(minuten.aTage.size()) - 1));
    };
    if (!minuten.aTage.empty()) {
        minuten.nVon = minuten.aTage[tagIndex(erster)].nVon;
        minuten.nBis = minuten.aTage[tagIndex(letzter)].nBis;
    }
    if (layout == 11 || layout == 30) {
        m_Layout.m_nErsteZeile = davor + 1;
        m_Layout.m_nZeilenProSeite = darin;
    } else {
        m_Layout.m_nErsteSpalte = davor + 1;
        m_Layout.m_nSpaltenProSeite = darin;
    }
    if (m_Layout.m_nErsteZeile + m_Layout.m_nZeilenProSeite - 1 > m_Layout.m_nZeilen) {
        m_Layout.m_nZeilenProSeite = m_Layout.m_nZeilen - m_Layout.m_nErsteZeile + 1;
    }
    if (m_Layout.m_nErsteSpalte + m_Layout.m_nSpaltenProSeite - 1 > m_Layout.m_nSpalten) {
        m_Layout.m_nSpaltenProSeite = m_Layout.m_nSpalten - m_Layout.m_nErsteSpalte + 1;
    }
}

// ---- Header, heading fields and grid ---------------------------------------

int CStpDis::TitelHoehe(CZeichenflaeche& flaeche) const
{
    return m_Stp.m_aTitelFelder.empty() ? m_Stp.GetKopfFelderHoehe(flaeche) : m_Stp.GetUeberschriftHoehe(flaeche, 0);
}

int CStpDis::PlanMassstab(int breite, int planHoehe, int oben) const
{
    if (planHoehe <= 0 || m_Layout.m_nBreite <= 0 || m_Layout.m_nHoehe <= 0 ||
        TheMinutenEinstellungen().m_bMinutenModus) {
        return 100;
    }
    bool rechts = false;
    bool unten = false;
    for (const int lage : {m_Stp.GetLegendenLage(), static_cast<int>(m_Stp.m_nKuerzelLage),
                           static_cast<int>(m_Stp.m_nUntListenLage)}) {
        if (lage <= CStp::kLageKeine || lage == CStp::kLageEigeneSeite) continue;
        rechts = rechts || (lage & (CStp::kLageRechts | CStp::kLageUntenRechts)) != 0;
        unten = unten || (lage & (CStp::kLageUnten | CStp::kLageUntenRechts)) != 0;
    }
    int platzBreite = breite - 2 * m_nRand;
    int platzHoehe = planHoehe + oben - 2 * m_nH1;  // the footer below the grid
    if (rechts) platzBreite = platzBreite * 2 / 3;
    if (unten) platzHoehe = platzHoehe * 2 / 3;
    const int prozent = std::min(platzBreite * 100 / m_Layout.m_nBreite, platzHoehe * 100 / m_Layout.m_nHoehe);
    return std::max(prozent, 100);
}

int CStpDis::DrawKopfUndPlan(CZeichenflaeche& flaeche, int breite, int flags, int planHoehe)
{
    CSeitenLayout& seite = m_Stp.m_SeitenLayout;
    TheDruckKopfFussDruck().DrawHeader(flaeche, breite, m_nAktSeite);
    const int y = -1 - 2 * m_nH2 - m_nH1;
    int t = TitelHoehe(flaeche);
    if (t != 0) {
        seite.MoveOrigin(0, y + 2 * (m_nH1 / 2) - t);
        Ursprung(flaeche);
        const bool klasse = m_Layout.m_pElement != nullptr && m_Layout.m_pElement->m_cArt == 'K';
        std::string gruppenText;
        if (klasse && m_Layout.m_bGruppenTextAus) gruppenText = std::exchange(m_Layout.m_strGruppenText, {});
        // A format with title fields prints its title; an older one its
        // heading fields.
        if (m_Stp.m_aTitelFelder.empty()) m_Stp.DrawKopfFelder(flaeche, m_Layout);
        else m_Stp.DrawUeberschrift(flaeche, m_Layout);
        if (klasse && m_Layout.m_bGruppenTextAus) m_Layout.m_strGruppenText = std::move(gruppenText);
        t -= m_nH1 / 2;
    }
    const int oben = y - t - m_nRand;
    m_Layout.MinutenAusdehnung();
    if ((flags & kNurKopf) == 0) {
        seite.MoveOrigin(m_nRand, oben);
        Ursprung(flaeche);
        if (m_Stp.HatFlag(CStp::kVergleichsMarke)) m_Layout.NameVergessen();
        const int prozent = PlanMassstab(breite, planHoehe, oben);
        if (prozent == 100) {
            m_Layout.Zeichnen(flaeche);
        } else {
            CStpMassstabFlaeche gross(flaeche, prozent);
            gross.SetFuellGrenze({0, 0, m_Layout.m_nBreite, -m_Layout.m_nHoehe});
            m_Layout.Zeichnen(gross);
            m_Layout.m_nBreite = gross.Gross(m_Layout.m_nBreite);
            m_Layout.m_nHoehe = gross.Gross(m_Layout.m_nHoehe);
        }
    }
    return oben;
}
