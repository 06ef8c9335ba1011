#include "planning/ui/diagansichten.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/datumfeld.h"
#include "grid/ui/vsflexgrid.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "model/schuljahr.h"
#include "planning/diagfenster.h"
#include "optimiser/optimierung.h"
#include "planning/meldungen.h"

namespace {

QDate DiagQtDatum(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return ymd == 0 ? QDate() : QDate(ymd / 10000, (ymd / 100) % 100, ymd % 100);
}

CDatum DiagDatumAus(const QDate& datum)
{
    CDatum ergebnis;
    if (datum.isValid()) ergebnis.Set(datum.year() * 10000 + datum.month() * 100 + datum.day(), 1);
    return ergebnis;
}

CVSFlexGrid* DiagNeuesGrid(QWidget* parent)
{
    auto* grid = new CVSFlexGrid(parent);
    grid->SetEditable(0);
    grid->SetFixedRows(1);
    grid->SetFixedCols(0);
    grid->SetSelectionMode(1);  // by row
    return grid;
}

// Fills the grid from rows of texts; each cell below the heading gets its
// colour from `farbe(zeile, spalte)`.
template <class Farbe>
void DiagGridFuellen(CVSFlexGrid& grid, const std::vector<std::vector<std::string>>& zellen, int spalten, Farbe&& farbe)
{
    grid.SetRedraw(0);
    grid.SetRows(std::max<int>(1, static_cast<int>(zellen.size())));
    grid.SetCols(std::max(1, spalten));
    for (std::size_t z = 0; z < zellen.size(); ++z) {
        for (int sp = 0; sp < spalten && static_cast<std::size_t>(sp) < zellen[z].size(); ++sp) {
            const int zeile = static_cast<int>(z);
            grid.SetTextMatrix(zeile, sp, zellen[z][static_cast<std::size_t>(sp)]);
            if (zeile == 0) continue;
            grid.SetRow(zeile);
            grid.SetCol(sp);
            grid.SetCellBackColor(farbe(zeile, sp));
        }
    }
    if (spalten > 0) grid.AutoSize(0, spalten - 1);
    grid.SetRedraw(1);
}

}  // namespace

// ---- The check list ---------------------------------------------------------------

CDlgDiag::CDlgDiag(QWidget* parent) : QWidget(parent)
{
    setObjectName("CDlgDiag");
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QtText(LinguaText(16020, 4)), this);
    auto* g = new QGridLayout(gruppe);
    m_pNeu = new QPushButton(QtText(LinguaText(16020, 5)), gruppe);
    m_pAnalyse = new QPushButton(QtText(LinguaText(11557, 4)), gruppe);
    m_pMinGewicht = new QLineEdit(gruppe);
    m_pMinGewicht->setMaxLength(2);
    m_pMinGewicht->setMaximumWidth(40);
    m_pNullWeg = new QCheckBox(QtText(LinguaText(16020, 7)), gruppe);
    g->addWidget(m_pNeu, 0, 0);
    g->addWidget(m_pAnalyse, 0, 1);
    g->addWidget(m_pMinGewicht, 1, 0);
    g->addWidget(new QLabel(QtText(LinguaText(16020, 6)), gruppe), 1, 1);
    g->addWidget(m_pNullWeg, 2, 0, 1, 2);
    layout->addWidget(gruppe);
    auto* woche = new QHBoxLayout;
    m_pDatum = new CDatumFeld(this);
    m_pDatum->setCalendarPopup(true);
    m_pDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_pZurueck = new QToolButton(this);
    m_pZurueck->setArrowType(Qt::LeftArrow);
    m_pVor = new QToolButton(this);
    m_pVor->setArrowType(Qt::RightArrow);
    m_pWoche = new QLabel(this);
    woche->addWidget(m_pDatum);
    woche->addWidget(m_pZurueck);
    woche->addWidget(m_pVor);
    woche->addWidget(m_pWoche, 1);
    layout->addLayout(woche);
    m_pGrid = DiagNeuesGrid(this);
    layout->addWidget(m_pGrid, 1);

    connect(m_pNeu, &QPushButton::clicked, this, [this] { NeuRechnen(); });
    connect(m_pAnalyse, &QPushButton::clicked, this, [] { TheMeldungen().Check(0); });
    connect(m_pNullWeg, &QCheckBox::toggled, this, [](bool an) { TheDiagFenster().m_bNullAusblenden = an; });
    connect(m_pMinGewicht, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TheDiagFenster().SetMinWeightText(text.toStdString())) ZeigeWoche();
    });
    connect(m_pDatum, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
        if (m_bFuellen || m_bSchliessen) return;
        if (TheDiagFenster().SetWeekOf(DiagDatumAus(datum))) ZeigeWoche();
    });
    connect(m_pZurueck, &QToolButton::clicked, this, [this] {
        if (TheDiagFenster().MoveWeek(-1)) ZeigeWoche();
    });
    connect(m_pVor, &QToolButton::clicked, this, [this] {
        if (TheDiagFenster().MoveWeek(1)) ZeigeWoche();
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int) { GridZeileGewaehlt(zeile); });
}

CDlgDiag::~CDlgDiag() { m_bSchliessen = true; }

void CDlgDiag::OnInitialUpdate()
{
    CDiagFenster& d = TheDiagFenster();
    m_pNullWeg->setChecked(d.m_bNullAusblenden);
    d.FillCheckList(false);
    const CSchuljahr& sj = TheSchuljahr();
    m_bFuellen = true;
    m_pDatum->setDateRange(DiagQtDatum(sj.m_Beginn), DiagQtDatum(sj.m_Ende));
    m_bFuellen = false;
    if (CProgModus::IsLightModus()) {
        m_pDatum->hide();
        m_pZurueck->hide();
        m_pVor->hide();
        m_pWoche->hide();
    }
    Zeichnen();
    ZeigeWoche();
}

void CDlgDiag::ZeigeWoche()
{
    if (m_bSchliessen) return;
    const CDiagFenster& d = TheDiagFenster();
    m_bFuellen = true;
    if (!d.m_Woche.m_Von.IsEmpty()) m_pDatum->setDate(DiagQtDatum(d.m_Woche.m_Von));
    m_bFuellen = false;
    m_pWoche->setText(QtText(d.WeekLabel()));
    if (!m_pMinGewicht->hasFocus()) m_pMinGewicht->setText(QString::number(d.m_nMinGewicht));
}

void CDlgDiag::Zeichnen()
{
    const CDiagFenster& d = TheDiagFenster();
    const CDiagListenBild& bild = d.m_Liste;
    m_bFuellen = true;
    std::vector<std::vector<std::string>> zellen;
    zellen.reserve(bild.aZellen.size());
    for (const auto& zeile : bild.aZellen) zellen.emplace_back(zeile.begin(), zeile.end());
    DiagGridFuellen(*m_pGrid, zellen, 4, [&](int z, int sp) {
        const auto i = static_cast<std::size_t>(z);
        if (sp == 2 && i < bild.aAnzahlFarbe.size()) return bild.aAnzahlFarbe[i];
        if (sp == 3 && i < bild.aTextFarbe.size()) return bild.aTextFarbe[i];
        return CDiagFenster::kFarbeNormal;
    });
    const CDiagZeile* akt = d.AktZeile();
    if (akt != nullptr && akt->nZeile < m_pGrid->GetRows()) {
        m_pGrid->SetRow(akt->nZeile);
        m_pGrid->SetCol(3);
        m_pGrid->ShowCell(akt->nZeile, 3);
        m_nLetzteZeile = akt->nZeile;
    }
    m_bFuellen = false;
}

void CDlgDiag::GridZeileGewaehlt(int zeile)
{
    if (m_bFuellen || zeile <= 0 || zeile == m_nLetzteZeile) return;
    m_nLetzteZeile = zeile;
    CDiagFenster& d = TheDiagFenster();
    for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
        if (d.m_aZeilen[i].nZeile == zeile) {
            d.SelectLine(static_cast<int>(i));
            break;
        }
    }
}

void CDlgDiag::NeuRechnen()
{
    CDiagFenster& d = TheDiagFenster();
    CFortschrittDlg fortschritt(this, 0);
    fortschritt.SetRange(0, 71, 1);
    d.m_Fortschritt = [&fortschritt](int pos, const std::string& text) {
        fortschritt.SetPos(pos, QtText(text));
        fortschritt.PumpMessages();
    };
    d.m_bNeuRechnenLaeuft = true;
    d.FillCheckList(true);
    d.m_Fortschritt = nullptr;
    fortschritt.Zerstoeren();
    d.m_bNeuRechnenLaeuft = false;
    if (!d.m_aZeilen.empty()) d.SelectLine(0);
    m_nLetzteZeile = -1;
    Zeichnen();
}

void CDlgDiag::Drucken() { m_pGrid->PrintGrid(LinguaText(16020, 1), true, 1, 1440, 1440); }

void CDlgDiag::Kopieren() const { CopyToClipboard(GridCopyText(*m_pGrid, '\t', true), 0); }

// ---- The defect list -----------------------------------------------------------------

CDlgDiag1::CDlgDiag1(QWidget* parent) : QWidget(parent)
{
    setObjectName("CDlgDiag1");
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QtText(LinguaText(16020, 3)), this);
    auto* g = new QVBoxLayout(gruppe);
    m_pText = new QLabel(gruppe);
    m_pText->setWordWrap(true);
    m_pGruppe = new QLabel(gruppe);
    m_pGewicht = new QLabel(gruppe);
    m_pAnzahl = new QLabel(gruppe);
    for (QLabel* label : {m_pText, m_pGruppe, m_pGewicht, m_pAnzahl}) g->addWidget(label);
    layout->addWidget(gruppe);
    for (QLabel*& legende : m_apLegende) {
        legende = new QLabel(this);
        layout->addWidget(legende);
    }
    m_pGrid = DiagNeuesGrid(this);
    layout->addWidget(m_pGrid, 1);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int) {
        if (m_bFuellen || zeile <= 0 || zeile == m_nLetzteZeile) return;
        m_nLetzteZeile = zeile;
        TheDiagFenster().SelectDefectRow(zeile);
        Zeichnen();
    });
}

void CDlgDiag1::Zeichnen()
{
    const CDiagFehlerBild& bild = TheDiagFenster().m_Bild;
    m_bFuellen = true;
    m_pText->setText(QtText(bild.strText));
    m_pGruppe->setText(QtText(bild.strGruppe));
    m_pGewicht->setText(QtText(bild.strGewicht));
    m_pAnzahl->setText(QtText(bild.strAnzahl));
    for (std::size_t i = 0; i < 4; ++i) m_apLegende[i]->setText(QtText(bild.aLegenden[i]));
    const int spalten = bild.aZellen.empty() ? 0 : static_cast<int>(bild.aZellen.front().size());
    DiagGridFuellen(*m_pGrid, bild.aZellen, spalten, [&](int z, int) {
        const auto i = static_cast<std::size_t>(z);
        return i < bild.aZeilenFarbe.size() ? bild.aZeilenFarbe[i] : CDiagFenster::kFarbeNormal;
    });
    if (bild.nMarkZeile > 0 && bild.nMarkZeile < m_pGrid->GetRows()) {
        m_pGrid->SetRow(bild.nMarkZeile);
        m_pGrid->SetCol(0);
        m_pGrid->ShowCell(bild.nMarkZeile, 0);
    }
    m_nLetzteZeile = bild.nMarkZeile;
    m_bFuellen = false;
}

void CDlgDiag1::Drucken() { m_pGrid->PrintGrid(LinguaText(16020, 1), true, 1, 1440, 1440); }

// ---- Both ---------------------------------------------------------------------------

CDiagAnsicht::CDiagAnsicht(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    setObjectName("CDiagAnsicht");
    m_pListe = new CDlgDiag(this);
    m_pFehler = new CDlgDiag1(this);
    addWidget(m_pListe);
    addWidget(m_pFehler);
    for (QWidget* w : m_pListe->findChildren<QWidget*>()) w->installEventFilter(this);
    for (QWidget* w : m_pFehler->findChildren<QWidget*>()) w->installEventFilter(this);
    setSizes({215, 180});
    TheDiagFenster().m_Geaendert = [this] {
        if (TheDiagFenster().m_bNeuRechnenLaeuft) return;
        m_pListe->Zeichnen();
        m_pFehler->Zeichnen();
    };
}

CDiagAnsicht::~CDiagAnsicht()
{
    CDiagFenster& d = TheDiagFenster();
    d.m_Geaendert = nullptr;
    d.m_Fortschritt = nullptr;
    d.m_pRahmen = nullptr;
}

void CDiagAnsicht::OnInitialUpdate()
{
    CDiagFenster& d = TheDiagFenster();
    if (const CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Di"))) {
        if (fenster->m_aPane[0] > 0 && fenster->m_aPane[1] > 0) setSizes({fenster->m_aPane[0], fenster->m_aPane[1]});
    }
    m_pListe->OnInitialUpdate();
    // The week is a school week of the school year.
    d.FitWeek();
    d.ApplyWeek();
    m_pListe->ZeigeWoche();
    m_pListe->NeuRechnen();
    m_pFehler->Zeichnen();
}

void CDiagAnsicht::Drucken()
{
    if (TheDiagFenster().m_nAktiveAnsicht == 2) {
        m_pFehler->Drucken();
    } else {
        m_pListe->Drucken();
    }
}

bool CDiagAnsicht::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The view that gets the focus is the active one (1 the check list, 2
    // the defect list).
    if (ereignis->type() == QEvent::FocusIn) {
        TheDiagFenster().m_nAktiveAnsicht = m_pFehler->isAncestorOf(static_cast<QWidget*>(objekt)) ? 2 : 1;
    }
    return QSplitter::eventFilter(objekt, ereignis);
}

void CDiagAnsicht::Aktiviert()
{
    CDiagFenster& d = TheDiagFenster();
    if (!d.WeekIsCurrent() && COptimierung::GetPlanung() == 0) {
        d.ApplyWeek();
        m_pListe->ZeigeWoche();
    }
}
