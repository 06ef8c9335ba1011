#include "planning/ui/pdlgseiten.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/anzeigefarben.h"
#include "base/periodenzahl.h"
#include "base/progmodus.h"
#include "base/statusleiste.h"
#include "base/werttext.h"
#include "base/zahlen.h"
#include "base/zeitbereich.h"
#include "base/ziehinfo.h"
#include "grid/gridcodes.h"
#include "grid/ui/untnredit.h"
#include "grid/ui/vsflexgrid.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/gru.h"
#include "model/modellglobale.h"
#include "model/aktuelleperiode.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "values/wertsumme.h"
#include "model/untperioden.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "planning/minutstp.h"
#include "planning/pdlg.h"
#include "planning/pdlgraster.h"
#include "planning/pdlgstp.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/ui/pdlgfrm.h"
#include "planning/ui/plandlgtexte.h"
#include "planning/ui/tauschseite.h"

namespace {

QString SeitenZahl(int ganze, int halbe) { return QtText(TheMinutStp().FormatStunden(ganze, halbe)); }

QString SeitenKurzLang(const CElement* element, const char* trenner)
{
    if (element == nullptr) return {};
    return QtText(element->m_strName + trenner + element->m_strLangname);
}

void SeitenZeileFaerben(CVSFlexGrid& grid, int zeile, std::uint32_t farbe)
{
    if (zeile < 1 || zeile >= grid.GetRows() || grid.GetCols() < 2) return;
    grid.SetCell(grid::Zelle::Hintergrund, zeile, 1, zeile, grid.GetCols() - 1,
                 CGridWert(static_cast<std::int32_t>(farbe)));
}

// The periods the lesson holds in the school year over all its period
// copies, and those of its copy in the current period: counted week by week
// with the calendar, in half periods (minutes in minute mode). The stored
// yearly counts are left as they were, since the value lists count them
// over their own range.
struct SeitenGehalten {
    int nJahr = 0;
    int nPeriode = 0;
};

SeitenGehalten SeitenGehalteneStunden(CUnt& unt, bool minuten)
{
    std::vector<CUnt*> kopien{&unt};
    const int perioden = GetPeriodenZahl();
    for (int p = 0; perioden > 1 && unt.m_pPerioden != nullptr && p < perioden; ++p) {
        CUnt* kopie = unt.m_pPerioden->GetUnt(p);
        if (kopie != nullptr && std::find(kopien.begin(), kopien.end(), kopie) == kopien.end()) kopien.push_back(kopie);
    }
    std::vector<std::pair<std::int32_t, std::uint8_t>> gemerkt;
    for (const CUnt* kopie : kopien) gemerkt.emplace_back(kopie->m_nJahresStunden, kopie->m_nZustand3);
    const auto inHalben = [minuten](int ganze, int halbe) { return minuten ? ganze : ganze * 2 + halbe; };
    SeitenGehalten ergebnis;
    int ganze = 0;
    int halbe = 0;
    unt.GetJahresStunden(nullptr, ganze, halbe);
    ergebnis.nJahr = inHalben(ganze, halbe);
    if (perioden > 1) {
        CUnt* aktuelle = unt.m_pPerioden != nullptr ? unt.m_pPerioden->GetUnt(AktuellePeriode()) : &unt;
        if (aktuelle == nullptr) aktuelle = &unt;
        ganze = 0;
        halbe = 0;
        AddHalves(aktuelle->m_nJahresStunden, (aktuelle->m_nZustand3 & CUnt::kZ3HalbeJahresStunde) != 0 ? 1 : 0, ganze,
                  halbe);
        ergebnis.nPeriode = inHalben(ganze, halbe);
    }
    for (std::size_t i = 0; i < kopien.size(); ++i) {
        kopien[i]->m_nJahresStunden = gemerkt[i].first;
        kopien[i]->m_nZustand3 = gemerkt[i].second;
    }
    return ergebnis;
}

std::string SeitenSlotText(const CZrStunde* stunde) { return stunde != nullptr ? stunde->m_strName : std::string(); }

}  // namespace

// ---- information -----------------------------------------------------------

CPlDlgPPInfo::CPlDlgPPInfo(CPDlgFrm& frm, QWidget* parent) : QWidget(parent), m_Frm(frm)
{
    auto* gitter = new QGridLayout(this);
    const auto label = [this](int id, const QString& text = {}) { return PlanId(new QLabel(text, this), id); };
    gitter->addWidget(label(10308, QtLinguaText(6076, 1)), 0, 1);
    gitter->addWidget(label(10423, QtLinguaText(6076, 3)), 0, 2);
    gitter->addWidget(label(10424, QtLinguaText(6076, 4)), 0, 3);
    gitter->addWidget(label(10425, QtLinguaText(6048, 1) + ":"), 1, 0);
    gitter->addWidget(label(10429, QtLinguaText(6056, 2) + ":"), 2, 0);
    gitter->addWidget(label(10434), 3, 0);
    const int werte[3][3] = {{10426, 10427, 10428}, {10430, 10431, 10432}, {0, 10438, 0}};
    for (int z = 0; z < 3; ++z) {
        for (int s = 0; s < 3; ++s) {
            if (werte[z][s] != 0) gitter->addWidget(label(werte[z][s]), z + 1, s + 1);
        }
    }
    auto* gruppe = PlanId(new QGroupBox(this), 10309);
    auto* elemente = new QGridLayout(gruppe);
    const int ids[10] = {10445, 10452, 10433, 10437, 10435, 10439, 10440, 10441, 10436, 10310};
    for (int i = 0; i < 10; ++i) elemente->addWidget(PlanId(new QLabel(gruppe), ids[i]), i / 2, i % 2);
    elemente->addWidget(PlanId(new QLabel(gruppe), 10311), 5, 0, 1, 2);
    gitter->addWidget(gruppe, 4, 0, 1, 4);
    gitter->addWidget(label(10648), 5, 0, 1, 4);
    gitter->addWidget(label(10509), 6, 0, 1, 4);
    gitter->addWidget(label(10508), 7, 0, 1, 4);
    if (m_Frm.IstDialog()) {
        Wert(10433)->setText(QtLinguaText(6076, 3));
        Wert(10435)->setText(QtLinguaText(6048, 1) + ":");
        Wert(10439)->setText(QtLinguaText(6056, 2) + ":");
        Wert(10445)->setText(QtLinguaText(6060, 3));
    } else {
        gruppe->setVisible(false);
    }
    if (CProgModus::IsLightModus()) {
        for (int id : {10429, 10431, 10430, 10432, 10439, 10440}) Wert(id)->setVisible(false);
    }
    // The period rows only when the school year is divided into periods.
    if (GetPeriodenZahl() > 1) {
        Wert(10434)->setText(QtLinguaText(41110, 9) + ":");
        if (m_Frm.IstDialog()) Wert(10441)->setText(QtLinguaText(41110, 9) + ":");
    }
    // Gap: no rule says how the element's period value (10436) is computed;
    // the field stays empty.
}

QLabel* CPlDlgPPInfo::Wert(int id) const { return PlanControl<QLabel>(*this, id); }

void CPlDlgPPInfo::Fill()
{
    CUnt* unt = m_Frm.GetRaster().GetFirstUnt();
    for (int id : {10426, 10427, 10428, 10430, 10431, 10432, 10438, 10648, 10509, 10508}) Wert(id)->clear();
    if (unt != nullptr) {
        int ganze = 0;
        int halbe = 0;
        unt->GetOffeneStd(ganze, halbe);
        const bool minuten = CMinutStp::IstMinutenModus();
        int soll = unt->m_nStunden * 2 - ((unt->m_nFlags & CUnt::kHalbeStunde) != 0 ? 1 : 0);
        int offen = ganze * 2 + halbe;
        if (minuten) {
            soll = unt->m_pMinStd != nullptr ? unt->m_pMinStd->m_nMinuten : 0;
            offen = ganze;
        }
        auto zahl = [minuten](int wert) { return minuten ? SeitenZahl(wert, 0) : SeitenZahl(wert / 2, wert % 2); };
        if (soll != 0) {
            Wert(10426)->setText(zahl(soll));
            Wert(10428)->setText(zahl(offen));
        }
        Wert(10427)->setText(zahl(soll - offen));
        const int jahr = minuten ? unt->m_nJahresStunden : unt->m_nJahresStunden * 2;
        const SeitenGehalten gehalten = SeitenGehalteneStunden(*unt, minuten);
        if (jahr != 0) {
            Wert(10430)->setText(zahl(jahr));
            Wert(10432)->setText(zahl(jahr - gehalten.nJahr));
        }
        Wert(10431)->setText(zahl(gehalten.nJahr));
        if (GetPeriodenZahl() > 1) Wert(10438)->setText(zahl(gehalten.nPeriode));
        Wert(10648)->setText(SeitenKurzLang(unt->m_pGru, " "));
        Wert(10508)->setText(SeitenKurzLang(unt->m_pBeschreibung, " "));
        Wert(10509)->setText(QtText(unt->m_strText1));
    }
    if (!m_Frm.IstDialog()) {
        for (int id : {10445, 10437, 10440}) Wert(id)->clear();
        return;
    }
    CElement* element = m_Frm.GetRaster().GetZeilenElement();
    auto* gruppe = PlanControl<QGroupBox>(*this, 10309);
    gruppe->setTitle(SeitenKurzLang(element, " - "));
    for (int id : {10437, 10440, 10452, 10310, 10311}) Wert(id)->clear();
    if (element == nullptr || element->m_cArt == 'F') return;
    if (const auto* raum = dynamic_cast<const CRaum*>(element)) {
        Wert(10452)->setText(QString::number(raum->m_nKapazitaet));
        Wert(10445)->setText(QtLinguaText(11404, 2));
    } else {
        Wert(10445)->setText(QtLinguaText(6060, 3));
        int verplant = 0;
        int verplantHalb = 0;
        int offen = 0;
        int offenHalb = 0;
        if (m_Frm.GetRaster().GetZeilenSummen(verplant, verplantHalb, offen, offenHalb)) {
            Wert(10437)->setText(SeitenZahl(verplant, verplantHalb));
            Wert(10452)->setText(SeitenZahl(offen, offenHalb));
        }
    }
    CWertSumme summe;
    summe.Rechnen(element);
    Wert(10440)->setText(QtText(FormatWert(summe.JahresWertEinheiten(), 3)));
    Wert(10310)->setText(QtText(element->m_strText));
    Wert(10311)->setText(SeitenKurzLang(element->m_pBeschreibung, " - "));
}

// ---- unplaced hours -------------------------------------------------------

CPDlgPropNvp::CPDlgPropNvp(CPDlgFrm& frm, QWidget* parent) : QWidget(parent), m_Frm(frm)
{
    auto* layout = new QVBoxLayout(this);
    m_pAnzahl = PlanId(new QLabel(this), 10307);
    m_pGrid = PlanId(new CVSFlexGrid(this), 10092);
    m_pAlle = PlanId(new QCheckBox(QtLinguaText(11060, 5), this), 10471);
    layout->addWidget(m_pAnzahl);
    layout->addWidget(m_pGrid);
    layout->addWidget(m_pAlle);
    m_pGrid->SetEditable(0);
    m_pGrid->SetCols(6);
    m_pGrid->SetRows(2);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetFixedCols(0);
    const std::pair<int, QString> koepfe[] = {{0, QtLinguaText(6024, 2)}, {2, QtLinguaText(6058, 6)},
                                              {3, QtLinguaText(6020, 2)}, {4, QtLinguaText(6021, 2)},
                                              {5, QtLinguaText(6023, 2)}};
    for (const auto& [spalte, text] : koepfe) m_pGrid->SetTextMatrix(0, spalte, text.toStdString());
    m_pGrid->AutoSize(0, 5);
    m_pAlle->setChecked(m_Frm.GetRaster().GetAlleNvp());
    m_pAlle->setVisible(!CProgModus::IsLightModus());
    connect(m_pAlle, &QCheckBox::clicked, this, [this](bool an) { m_Frm.SetShowAllUnplanned(an); });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int alt, int, int neu, int) {
        if (alt != neu) OnSelChangeGrid();
    });
    ShowCount();
}

void CPDlgPropNvp::ShowCount()
{
    const int summe = m_Frm.GetBefehle().m_nNvpSumme;
    const bool minuten = CMinutStp::IstMinutenModus();
    m_pAnzahl->setText(QtLinguaText(9043, 3) + (minuten ? QStringLiteral(": ") + SeitenZahl(summe, 0)
                                                     : QStringLiteral(": %1").arg(summe)));
    m_pAlle->setEnabled(m_Frm.GetBefehle().m_bTeilVerplanung && !minuten);
}

void CPDlgPropNvp::Fill()
{
    const auto& liste = ThePlanListen().m_apNvp;
    const bool vorher = m_Frm.m_bBeschaeftigt;
    m_Frm.m_bBeschaeftigt = true;
    const int anzahl = static_cast<int>(liste.size());
    m_pGrid->SetRedraw(0);
    m_pGrid->SetRows(anzahl + 2);
    for (int s = 0; s < 6; ++s) m_pGrid->SetTextMatrix(anzahl + 1, s, "");
    const bool minuten = CMinutStp::IstMinutenModus();
    for (int n = 1; n <= anzahl; ++n) {
        const CNvpEintrag& e = *liste[static_cast<std::size_t>(n - 1)];
        SeitenZeileFaerben(*m_pGrid, n, (e.m_nFlags & CNvpEintrag::kMarkiert) != 0 ? AnzeigeFarben().m_nListeMarkiert
                                                                                     : AnzeigeFarben().m_nListeNormal);
        const CUnt* unt = e.m_pUnt;
        m_pGrid->SetTextMatrix(n, 0, unt != nullptr ? std::to_string(unt->m_nNummer) : std::string());
        std::string offen = minuten ? TheMinutStp().FormatStunden(e.m_nOffen, 0) : std::to_string(e.m_nOffen);
        if (!minuten && (e.m_nFlags & CNvpEintrag::kHalbOffen) != 0) offen += ".5";
        m_pGrid->SetTextMatrix(n, 1, offen);
        std::string zeit = SeitenSlotText(e.m_pStunde);
        if (minuten && e.m_pStunde != nullptr) zeit += " " + std::to_string(e.m_nBeginn);
        if (unt != nullptr && unt->m_pZeitbereich != nullptr) {
            const std::string wochen = unt->m_pZeitbereich->WeekTypesText();
            if (!wochen.empty()) zeit += " / " + wochen;
        }
        m_pGrid->SetTextMatrix(n, 2, zeit);
        m_pGrid->SetTextMatrix(n, 3, unt != nullptr ? unt->GetKla1Kurz() : std::string());
        const CElement* le = unt != nullptr && !unt->m_apLe.empty() ? unt->m_apLe.front() : nullptr;
        m_pGrid->SetTextMatrix(n, 4, le != nullptr ? le->m_strName : std::string());
        m_pGrid->SetTextMatrix(n, 5, unt != nullptr ? unt->GetFa1Kurz() : std::string());
    }
    m_pGrid->AutoSize(0, 5);
    m_nGemerkt = std::min(std::max(m_nGemerkt, anzahl > 0 ? 1 : 0), m_pGrid->GetRows() - 1);
    m_nHervor = -1;
    HighlightRow(m_nGemerkt);
    m_pGrid->SetProp101(0);
    m_pGrid->SetRedraw(1);
    m_Frm.m_bBeschaeftigt = vorher;
}

void CPDlgPropNvp::HighlightRow(int zeile)
{
    if (m_nHervor != zeile && m_nHervor >= 1 && m_nHervor < m_pGrid->GetRows()) {
        SeitenZeileFaerben(*m_pGrid, m_nHervor, AnzeigeFarben().m_nListeNormal);
    }
    SeitenZeileFaerben(*m_pGrid, zeile, AnzeigeFarben().m_nListeHervor);
    m_nHervor = zeile;
}

void CPDlgPropNvp::OnSelChangeGrid()
{
    if (m_Frm.m_bBeschaeftigt) {
        // a fourth call while busy frees the switch
        if (++m_nBesetzt > 3) {
            m_Frm.m_bBeschaeftigt = false;
            m_nBesetzt = 0;
        }
        return;
    }
    const int zeile = m_pGrid->GetRow();
    const auto& liste = ThePlanListen().m_apNvp;
    if (zeile < 1 || zeile > static_cast<int>(liste.size())) return;
    m_Frm.m_bBeschaeftigt = true;
    const CNvpEintrag& e = *liste[static_cast<std::size_t>(zeile - 1)];
    m_nGemerkt = zeile;
    if (e.m_pUnt != nullptr) {
        m_Frm.GetRaster().ShowUntAndSlot(e.m_pUnt, e.m_pStunde != nullptr ? e.m_pStunde->m_nStunde : 0);
    }
    HighlightRow(zeile);
    m_Frm.RefreshHeader();
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(16128, 2, 0);
    m_Frm.m_bBeschaeftigt = false;
    m_nBesetzt = 0;
}

void CPDlgPropNvp::StartZiehen()
{
    CUnt* unt = m_Frm.GetRaster().GetFirstUnt();
    if (unt == nullptr) return;
    StartDrag(CPDlgStp::kZiehUnverplant, this)->AddObject(unt, unt->GetNrText(0));
    m_bHierGestartet = true;
    HighlightRow(m_nGemerkt);
}

void CPDlgPropNvp::OnDragEnde()
{
    m_bHierGestartet = false;
    m_Frm.m_bBeschaeftigt = false;
    EndDrag();
    if (m_pGrid->GetRows() > 1) m_pGrid->SetRow(m_pGrid->GetRows() - 1);
}

bool CPDlgPropNvp::OnDrop()
{
    if (m_bHierGestartet || !CPDlgBefehle::CanDrop()) return false;
    const int weg = m_Frm.GetBefehle().EntplanDropped();
    m_Frm.GetRaster().Refresh();
    return weg > 0;
}

// ---- history ----------------------------------------------------------------

CPlDlgPPHist::CPlDlgPPHist(CPDlgFrm& frm, QWidget* parent) : QWidget(parent), m_Frm(frm)
{
    auto* layout = new QVBoxLayout(this);
    auto* knoepfe = new QHBoxLayout;
    m_pUndo = PlanId(new QPushButton(QtLinguaText(16106, 2), this), 10306);
    m_pLoeschen = PlanId(new QPushButton(QtLinguaText(16530, 1), this), 10304);
    knoepfe->addWidget(m_pUndo);
    knoepfe->addWidget(m_pLoeschen);
    layout->addLayout(knoepfe);
    m_pGrid = PlanId(new CVSFlexGrid(this), 10305);
    layout->addWidget(m_pGrid);
    m_Frm.m_bHistAufbau = true;
    m_pGrid->SetEditable(0);
    m_pGrid->SetCols(3);
    m_pGrid->SetRows(1);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetTextMatrix(0, 0, QtLinguaText(6024, 2).toStdString());
    m_pGrid->SetTextMatrix(0, 2, QtLinguaText(6058, 6).toStdString());
    m_pGrid->AutoSize(0, 2);
    m_Frm.m_bHistAufbau = false;
    connect(m_pUndo, &QPushButton::clicked, this, &CPlDlgPPHist::OnUndo);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CPlDlgPPHist::OnDelete);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int alt, int, int neu, int) {
        if (alt != neu) OnSelChangeGrid();
    });
}

void CPlDlgPPHist::Fill()
{
    const auto& hist = ThePlanListen().m_apHist;
    const int anzahl = static_cast<int>(hist.size());
    const bool minuten = CMinutStp::IstMinutenModus();
    m_pGrid->SetRedraw(0);
    m_pGrid->SetRows(anzahl + 1);
    for (int n = 1; n <= anzahl; ++n) {
        const CPlanHistEintrag& e = *hist[static_cast<std::size_t>(n - 1)];
        m_pGrid->SetTextMatrix(n, 0, e.m_pUnt != nullptr ? std::to_string(e.m_pUnt->m_nNummer) : std::string());
        std::string zeichen;
        if ((e.m_nFlags & CPlanHistEintrag::kVerplant) != 0) zeichen = "+";
        if ((e.m_nFlags & CPlanHistEintrag::kEntplant) != 0) zeichen = "-";
        // a later member of a Ctrl group is marked as belonging to the one above
        if ((e.m_nFlags & CPlanHistEintrag::kGruppe) != 0 && (e.m_nFlags & CPlanHistEintrag::kGruppenStart) == 0) {
            zeichen = "\xe2\x94\x82" + zeichen;
        }
        m_pGrid->SetTextMatrix(n, 1, zeichen);
        std::string zeit = SeitenSlotText(e.m_pStunde);
        if (minuten) {
            zeit += " " + TheMinutStp().FormatStunden(e.m_nBeginn, 0) + " (" + TheMinutStp().FormatStunden(e.m_nLaenge, 0) + ")";
        } else {
            if ((e.m_nFlags & CPlanHistEintrag::kHaelfte40) != 0) zeit += "/1";
            if ((e.m_nFlags & CPlanHistEintrag::kHaelfte20) != 0) zeit += "/2";
        }
        m_pGrid->SetTextMatrix(n, 2, zeit);
    }
    m_pGrid->AutoSize(0, 2);
    m_pGrid->SetProp101(0);
    m_pGrid->SetRedraw(1);
}

void CPlDlgPPHist::OnUndo() { m_Frm.UndoPlanHist(); }

void CPlDlgPPHist::OnDelete()
{
    ThePlanListen().ClearPlanHist();
    m_Frm.GetBefehle().RefreshAfterHist();
    Fill();
}

void CPlDlgPPHist::OnSelChangeGrid()
{
    const int zeile = m_pGrid->GetRow();
    const auto& hist = ThePlanListen().m_apHist;
    if (m_Frm.m_bHistAufbau || zeile < 1 || zeile > static_cast<int>(hist.size())) return;
    const CPlanHistEintrag& e = *hist[static_cast<std::size_t>(zeile - 1)];
    if (e.m_pUnt == nullptr) return;
    m_Frm.GetRaster().ShowUntAndSlot(e.m_pUnt, e.m_pStunde != nullptr ? e.m_pStunde->m_nStunde : 0);
    m_Frm.RefreshHeader();
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(16128, 3, 0);
}

// ---- sheet -----------------------------------------------------------------

CPlDlgPropSheet::CPlDlgPropSheet(CPDlgFrm& frm, QWidget* parent) : QTabWidget(parent), m_Frm(frm)
{
    m_pNvp = new CPDlgPropNvp(frm, this);
    m_pInfo = new CPlDlgPPInfo(frm, this);
    addTab(m_pNvp, QtLinguaText(1071, 1));
    addTab(m_pInfo, QtLinguaText(1070, 1));
    if (!CProgModus::IsLightModus()) {
        m_pHist = new CPlDlgPPHist(frm, this);
        addTab(m_pHist, QtLinguaText(1072, 1));
    }
    if (auto* grid = dynamic_cast<CPDlg*>(&frm.GetRaster()); grid != nullptr && frm.IstDialog()) {
        m_pTausch = new CPlDlgPPTausch(frm, *grid, this);
        addTab(m_pTausch, QtLinguaText(1069, 1));
    }
    connect(this, &QTabWidget::currentChanged, this, [this](int) { RefreshPages(); });
}

void CPlDlgPropSheet::StepPage(int schritt)
{
    const int neu = currentIndex() + schritt;
    if (schritt > 0 && m_bFokusVerlassen && neu == 1) {
        m_bFokusVerlassen = false;
        setCurrentIndex(0);
        return;
    }
    if (neu < 0) {
        m_Frm.GetUntNr()->setFocus();
        m_bFokusVerlassen = true;
        return;
    }
    if (neu < count()) setCurrentIndex(neu);
}

void CPlDlgPropSheet::RefreshPages()
{
    if (m_pInfo != nullptr) m_pInfo->Fill();
    if (m_pNvp != nullptr) {
        m_pNvp->ShowCount();
        if (currentWidget() == m_pNvp) m_pNvp->Fill();
    }
    if (m_pHist != nullptr && currentWidget() == m_pHist) m_pHist->Fill();
    if (m_pTausch != nullptr) m_pTausch->Refresh();
}

void CPlDlgPropSheet::RefreshPage(int art, int argument)
{
    (void)argument;
    if (art == 2 && m_pNvp != nullptr && currentWidget() == m_pNvp) m_pNvp->Fill();
    if (art == 3 && m_pHist != nullptr && currentWidget() == m_pHist) m_pHist->Fill();
}
