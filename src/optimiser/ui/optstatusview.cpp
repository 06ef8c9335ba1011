#include "optimiser/ui/optstatusview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "base/logfont.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/statusleiste.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/zeichenfenster.h"
#include "base/winstil.h"
#include "grid/ui/vsflexgrid.h"
#include "model/modellglobale.h"
#include "model/untdatenbank.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"

namespace {

constexpr std::uint32_t kStatusOkFarbe = 0x0000FFFF;      // RGB(255, 255, 0) as 0x00BBGGRR
constexpr std::uint32_t kStatusOkTextFarbe = 0x00FF0000;  // RGB(0, 0, 255)
constexpr std::uint32_t kStatusHervor = 0x00C0FFFF;       // light yellow
constexpr std::uint32_t kStatusNormal = 0x00FFFFFF;
constexpr int kStatusSpalten = 5;

std::uint64_t StatusJetztMs()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// The name of a row of the plan list: "Bester Plan", "2. Plan" ...
std::string PlanName(int zeile)
{
    if (zeile <= 1) return LinguaText(16010, 3);
    std::array<char, 16> nummer{};
    std::snprintf(nummer.data(), nummer.size(), "%d. ", zeile);
    return nummer.data() + LinguaText(16010, 4);
}

void StatusKoepfe(CGridKern& grid)
{
    for (int spalte = 1; spalte <= 4; ++spalte) grid.SetTextMatrix(0, spalte, LinguaText(16009, spalte + 1));
}

}  // namespace

COptStatus::COptStatus(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    m_pStrategie = new QLabel(this);
    m_pSerie = new QLabel(this);
    m_pPlan = new QLabel(this);
    m_pStufe = new QLabel(this);
    for (QLabel* label : {m_pStrategie, m_pSerie, m_pPlan, m_pStufe}) kopf->addWidget(label);
    layout->addLayout(kopf);

    m_pAnhalten = new QGroupBox(QtLinguaText(6070, 4), this);
    auto* anhalten = new QHBoxLayout(m_pAnhalten);
    m_pPause = new QPushButton(QtLinguaText(6070, 5), m_pAnhalten);
    m_pNachPlan = new QCheckBox(QtLinguaText(6070, 6), m_pAnhalten);
    m_pNachSerie = new QCheckBox(QtLinguaText(6070, 7), m_pAnhalten);
    anhalten->addWidget(m_pPause);
    anhalten->addWidget(m_pNachPlan);
    anhalten->addWidget(m_pNachSerie);
    layout->addWidget(m_pAnhalten);

    auto* knoepfe = new QHBoxLayout;
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    m_pHilfe = new QPushButton(QtLinguaText(8083, 1), this);
    m_pOk = new CFarbButton(this);
    SLogFont lf;
    InitLogFontSansSerif(lf);
    lf.hoehe = 42;
    m_pOk->SetFont(lf, false);
    m_pOk->SetFarbe(kStatusOkFarbe, false);
    m_pOk->SetTextFarbe(kStatusOkTextFarbe, false);
    m_pOk->SetText(QtLinguaText(9002, 1), false);
    m_pUebernehmen = new QPushButton(QtLinguaText(9004, 1), this);
    m_pSchliessen = new QPushButton(QtLinguaText(8029, 1), this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pAbbrechen, m_pHilfe, m_pOk, m_pUebernehmen, m_pSchliessen}) {
        knoepfe->addWidget(w);
    }
    layout->addLayout(knoepfe);
    m_pStatus = new QLabel(this);
    // The line explains the choice of a plan; it breaks rather than being cut.
    m_pStatus->setWordWrap(true);
    layout->addWidget(m_pStatus);
    m_pGrid = new CVSFlexGrid(this);
    layout->addWidget(m_pGrid, 1);

    connect(m_pPause, &QPushButton::clicked, this, [this] { OnStopNow(); });
    connect(m_pNachPlan, &QCheckBox::clicked, this, [this] { OnStopLater(); });
    connect(m_pNachSerie, &QCheckBox::clicked, this, [this] { OnStopLater(); });
    connect(m_pAbbrechen, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnPlanOk(); });
    connect(m_pUebernehmen, &QPushButton::clicked, this, [this] { OnPlanApply(); });
    connect(m_pSchliessen, &QPushButton::clicked, this, [this] { OnPlanAbort(); });
}

// Gone without closing (the program ends): the plan stays as loaded, the
// other windows may be gone already.
COptStatus::~COptStatus() { Abmelden(); }

void COptStatus::OnInitialUpdate()
{
    COptimierung& opt = TheOptimierung();
    opt.m_pStatus = this;
    m_nPlanBeiStart = opt.m_Ergebnisse.m_nGeladen;
    if (COptimierung::GetPlanung() == 0) {
        m_bListe = true;
        ShowPlanList();
        ShowFinished();
        return;
    }
    m_bListe = false;
    m_pUebernehmen->hide();
    m_pSchliessen->hide();
    if (CProgModus::IsLightModus()) m_pNachSerie->hide();
    InitResultGrid();
    UpdateProgress();
    UpdateCounters();
}

void COptStatus::InitResultGrid()
{
    const COptimierung& opt = TheOptimierung();
    CVSFlexGrid& grid = *m_pGrid;
    grid.SetRows(opt.m_nPlaeneJeSerie + 3);
    grid.SetCols(kStatusSpalten);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetTextMatrix(1, 0, LinguaText(16010, 1) + " :");
    grid.SetTextMatrix(2, 0, LinguaText(16010, 3) + " :");
    for (int plan = 1; plan <= opt.m_nPlaeneJeSerie; ++plan) {
        std::array<char, 16> nummer{};
        std::snprintf(nummer.data(), nummer.size(), "%d. ", plan);
        grid.SetTextMatrix(plan + 2, 0, nummer.data() + LinguaText(16012, 4));
    }
    StatusKoepfe(grid);
    grid.AutoSize(0, kStatusSpalten - 1);
}

void COptStatus::UpdateProgress()
{
    const COptimierung& opt = TheOptimierung();
    CVSFlexGrid& grid = *m_pGrid;
    for (int zeile = 1; zeile < grid.GetRows(); ++zeile) {
        for (int spalte = 1; spalte < grid.GetCols(); ++spalte) grid.SetTextMatrix(zeile, spalte, {});
    }
    grid.SetTextMatrix(0, 0, OptProzentZelle(opt));
    m_pStufe->clear();
    SetStatusText(6071, 0);
    m_pPause->setText(QtLinguaText(6070, 5));
    SetResultRow(1, 0);
    SetResultRow(2, 0);
    m_pOk->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pStufe, m_pPlan, m_pSerie, m_pAnhalten, m_pPause}) w->show();
    if (!CProgModus::IsLightModus()) {
        m_pNachSerie->show();
        m_pStrategie->show();
    }
    grid.Refresh();
}

void COptStatus::UpdateCounters()
{
    const COptimierung& opt = TheOptimierung();
    if (!m_Takt.Faellig(StatusJetztMs(), COptimierung::GetPlanung(), opt.m_nDurchgang)) return;
    m_pStufe->setText(QtText(OptStufenText(opt)));
    SetResultRow(1, 0);
    KnopfTexte();
    m_pStrategie->setText(QtText(OptStrategieText(opt)));
    m_pSerie->setText(QtText(OptSerienText(opt)));
    m_pPlan->setText(QtText(OptPlanText(opt)));
    m_pNachSerie->setChecked((opt.m_nLaufFlags & COptimierung::kPauseNachSerie) != 0);
    m_pNachPlan->setChecked((opt.m_nLaufFlags & COptimierung::kPauseNachPlan) != 0);
}

void COptStatus::ZeileFaerben(int zeile, bool hervor)
{
    CVSFlexGrid& grid = *m_pGrid;
    for (int spalte = 1; spalte < grid.GetCols(); ++spalte) {
        grid.SetRow(zeile);
        grid.SetCol(spalte);
        grid.SetCellBackColor(hervor ? kStatusHervor : kStatusNormal);
    }
}

void COptStatus::SetResultRow(int zeile, int index)
{
    const COptErgebnisse& erg = TheOptimierung().m_Ergebnisse;
    CVSFlexGrid& grid = *m_pGrid;
    if (zeile < 1 || zeile >= grid.GetRows()) return;
    const COptErgebnis* quelle = nullptr;
    if (zeile == 1) {
        quelle = &erg.m_Aktuell;
    } else if (zeile == 2) {
        quelle = &erg.m_Best;
    } else if (index >= 0 && index < COptErgebnisse::kVarianten) {
        quelle = &erg.m_aVarianten[static_cast<std::size_t>(index)];
    }
    if (quelle == nullptr) return;
    const std::array<std::string, 4> zellen = OptErgebnisZellen(*quelle);
    for (int spalte = 1; spalte <= 4; ++spalte) {
        grid.SetTextMatrix(zeile, spalte, zellen[static_cast<std::size_t>(spalte - 1)]);
    }
    ZeileFaerben(zeile, zeile == 2 || (zeile >= 3 && index == erg.m_nMinimumVariante && !quelle->IstLeer()));
}

void COptStatus::ShowResultRows()
{
    const COptimierung& opt = TheOptimierung();
    SetResultRow(1, 0);
    SetResultRow(2, 0);
    for (int plan = 1; plan <= opt.m_nPlaeneJeSerie; ++plan) SetResultRow(plan + 2, plan - 1);
    m_pGrid->Refresh();
}

void COptStatus::SetStageText()
{
    const COptimierung& opt = TheOptimierung();
    const std::string text = OptStrategieText(opt) + " - " + OptSerienText(opt) + " - " + OptPlanText(opt) + " - " +
                             OptStufenText(opt) + " - " + opt.m_strStufe;
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetProgressText(text);
}

void COptStatus::SetStatusText(int text, int sekunden)
{
    if (COptimierung::GetPlanung() == 0) return;
    if (sekunden != 0) {
        if (m_nTimerStart == 0) m_nTimerStart = sekunden;
        m_strZeit = OptZeitText(sekunden - m_nTimerStart);
    } else if (m_nTimerStart == 0) {
        m_strZeit.clear();
    }
    m_pStatus->setText(QtText(LinguaText(text, 1) + " " + m_strZeit));
}

void COptStatus::KnopfTexte() { m_pPause->setText(QtLinguaText(6070, OptKnopfText(TheOptimierung()))); }

void COptStatus::Anzeigen(const COptStatusAnzeige& anzeige)
{
    if (anzeige.m_nStatusText != 0) m_pStatus->setText(QtLinguaText(6071, anzeige.m_nStatusText) + " " + QtText(m_strZeit));
    if (anzeige.m_nKnopfText != 0) m_pPause->setText(QtLinguaText(6070, anzeige.m_nKnopfText));
}

void COptStatus::OnStopNow() { Anzeigen(OptPauseUmschalten(TheOptimierung())); }

void COptStatus::OnStopLater()
{
    Anzeigen(OptPauseSpaeter(TheOptimierung(), m_pNachPlan->isChecked(), m_pNachSerie->isChecked()));
}

void COptStatus::OnCancel()
{
    COptimierung& opt = TheOptimierung();
    Anzeigen(OptAbbrechen(opt));
    opt.m_Ergebnisse.Init(opt.m_nPlaeneJeSerie);
    if (COptimierung::GetPlanung() == 0) emit schliessen();
}

void COptStatus::ShowFinished()
{
    COptimierung& opt = TheOptimierung();
    if (!opt.Gestoppt()) {
        if (!m_bListe) m_pStatus->setText(QtLinguaText(6071, 2));
        m_nPlanBeiStart = opt.m_Ergebnisse.m_nGeladen;
        ShowPlanList();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_pAnhalten, m_pPlan, m_pSerie, m_pStrategie, m_pStufe, m_pHilfe,
                                                      m_pAbbrechen}) {
        w->hide();
    }
    m_pOk->show();
    m_pUebernehmen->setVisible(m_bListe || !opt.Gestoppt());
    m_pSchliessen->setVisible(true);
    KnopfTexte();
}

void COptStatus::ShowPlanList()
{
    const COptErgebnisse& erg = TheOptimierung().m_Ergebnisse;
    const int anzahl = OptGespeichertePlaene(erg);
    if (m_bListe) m_pStatus->setText(QtLinguaText(6070, 9));
    CVSFlexGrid& grid = *m_pGrid;
    grid.SetRows(anzahl + 1);
    grid.SetCols(kStatusSpalten);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetTextMatrix(0, 0, {});
    StatusKoepfe(grid);
    for (int zeile = 1; zeile <= anzahl; ++zeile) {
        grid.SetTextMatrix(zeile, 0, PlanName(zeile));
        const std::array<std::string, 4> zellen = OptErgebnisZellen(erg.m_aBeste[static_cast<std::size_t>(zeile - 1)]);
        for (int spalte = 1; spalte <= 4; ++spalte) {
            grid.SetTextMatrix(zeile, spalte, zellen[static_cast<std::size_t>(spalte - 1)]);
        }
        ZeileFaerben(zeile, zeile - 1 == m_nPlanBeiStart || zeile - 1 == erg.m_nGeladen);
    }
    // The plan now loaded is the one chosen: "Übernehmen" without another
    // choice keeps it.
    if (anzahl > 0) grid.SetRow(std::clamp(erg.m_nGeladen + 1, 1, anzahl));
    grid.AutoSize(0, kStatusSpalten - 1);
    grid.Refresh();
}

void COptStatus::OnPlanApply()
{
    COptimierung& opt = TheOptimierung();
    const int zeile = m_pGrid->GetRow();
    if (zeile < 1 || zeile > OptGespeichertePlaene(opt.m_Ergebnisse)) return;
    opt.m_Ergebnisse.LoadPlan(opt, zeile - 1, opt.m_Ergebnisse.m_nGeladen);
    ShowPlanList();
    // The timetable now shows the plan: the list stays on its row, and the
    // status line names it while it still waits for Ok.
    const int geladen = opt.m_Ergebnisse.m_nGeladen;
    m_pGrid->SetRow(geladen + 1);
    if (geladen == m_nPlanBeiStart) {
        m_pStatus->setText(QtLinguaText(6070, 9));
    } else {
        m_pStatus->setText(QtText(PlanName(geladen + 1) + ": " + LinguaText(10524, 1)));
    }
}

void COptStatus::OnPlanOk()
{
    COptimierung& opt = TheOptimierung();
    if (opt.m_Ergebnisse.m_nGeladen != m_nPlanBeiStart) {
        if (ShowMeldung(10524, {}, 0, {}, 0, MB_OKCANCEL) == IDOK) {
            m_nPlanBeiStart = opt.m_Ergebnisse.m_nGeladen;
        } else {
            opt.m_Ergebnisse.LoadPlan(opt, m_nPlanBeiStart, -1);
        }
    }
    if (COptimierung::GetPlanung() == 0) emit schliessen();
}

void COptStatus::OnPlanAbort() { emit schliessen(); }

void COptStatus::OnDestroy()
{
    if (m_bAbgemeldet) return;
    COptimierung& opt = TheOptimierung();
    if (opt.m_pStatus == this && opt.m_Ergebnisse.m_nGeladen != m_nPlanBeiStart && COptimierung::GetPlanung() == 0) {
        ShowMeldung(10525);
        opt.m_Ergebnisse.LoadPlan(opt, m_nPlanBeiStart, -1);
    }
    Abmelden();
}

void COptStatus::Abmelden()
{
    if (m_bAbgemeldet) return;
    m_bAbgemeldet = true;
    CDbTabUser::ResetRecht();
    COptimierung& opt = TheOptimierung();
    if (opt.m_pStatus == this) opt.m_pStatus = nullptr;
}
