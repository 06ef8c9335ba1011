#include "exams/ui/klausurkonflikt_ansicht.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "exams/klausur.h"
#include "exams/klausur_konflikt.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/student.h"
#include "report/bericht.h"

namespace {

constexpr const char* kKonfliktAbschnitt = "Klausurkonflikte";
// Lists 202 and 203 of the exam lists.
constexpr int kListeKonflikte = 202;
constexpr int kListeStudenten = 203;
// A column narrower than this counts as hidden; one under 16 is fitted
// when it is shown again.
constexpr int kSchmal = 15;
// The hint that the current element changed.
constexpr std::uint32_t kHintElement = 4;

CVSFlexGridEx* KonfliktGitter(QWidget& pane, const char* name)
{
    auto* layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new CVSFlexGridEx(&pane);
    grid->setObjectName(name);
    grid->InitStandardStyle();
    layout->addWidget(grid);
    return grid;
}

}  // namespace

// Prints or previews the exam list through a report view of its own; the
// print choice is shown first unless printing comes from the preview.
void KlausurListeDrucken(QWidget* eltern, int liste, bool vorschau, bool ausVorschau)
{
    std::unique_ptr<CBericht> bericht;
    if (TheKlausurListe().Drucken(liste, vorschau || !ausVorschau, bericht) == 0 || bericht == nullptr) return;
    CReportView::BerichtAusgeben(eltern, std::move(bericht), vorschau);
}

bool KlausurSpalteSichtbar(const CVSFlexGridEx& grid, int gitterSpalte)
{
    return !grid.GetColHidden(gitterSpalte) && grid.GetColWidth(gitterSpalte) > kSchmal;
}

void KlausurSpalteUmschalten(CVSFlexGridEx& grid, int gitterSpalte)
{
    if (KlausurSpalteSichtbar(grid, gitterSpalte)) {
        grid.SetColHidden(gitterSpalte, true);
        return;
    }
    grid.SetColHidden(gitterSpalte, false);
    if (grid.GetColWidth(gitterSpalte) <= kSchmal) grid.AutoSize(gitterSpalte, gitterSpalte);
}

void KlausurBreitenMerken(const CVSFlexGridEx& grid, std::span<const int> spalten, std::span<int> breiten)
{
    for (std::size_t spalte = 0; spalte < spalten.size() && spalte < breiten.size(); ++spalte) {
        const int g = spalten[spalte];
        breiten[spalte] = grid.GetColHidden(g) ? 0 : grid.GetColWidth(g);
    }
}

// ---- CKlausurResultsDetails -------------------------------------------------

CKlausurResultsDetails::CKlausurResultsDetails(QWidget* parent) : CReportView(parent)
{
    setObjectName("4142");
    m_pGrid = KonfliktGitter(*this, "16583");
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] { StudentGeklickt(m_pGrid->GetMouseRow()); });
}

void CKlausurResultsDetails::OnInitialUpdate()
{
    m_pGrid->SetEditable(0);
    m_pGrid->SetCols(2);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetRows(1);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetSelectionMode(grid::kAuswahlListe);
    m_pGrid->SetTextMatrix(0, 0, LinguaText(6019, 1));
    m_pGrid->SetTextMatrix(0, 1, LinguaText(40220, 1));
    m_bInit = true;
    ZeigeKonflikt(m_pKonflikt);
}

void CKlausurResultsDetails::ZeigeKonflikt(const CKlausurKonflikt* konflikt)
{
    m_pKonflikt = konflikt;
    if (!m_bInit) return;
    m_pGrid->SetRows(1);
    if (konflikt == nullptr) return;
    m_pGrid->SetRows(static_cast<int>(konflikt->apStudenten.size()) + 1);
    int zeile = 1;
    for (CStudent* student : konflikt->apStudenten) {
        m_pGrid->SetRowDataPtr(zeile, student);
        m_pGrid->SetTextMatrix(zeile, 0, student != nullptr ? student->m_strName : std::string());
        const CKlausur* klausur = konflikt->FindKlausurMitStudent(student);
        m_pGrid->SetTextMatrix(zeile, 1, klausur != nullptr ? klausur->GetName() : std::string());
        ++zeile;
    }
    m_pGrid->AutoSize(0, 1);
}

void CKlausurResultsDetails::StudentGeklickt(int zeile)
{
    if (m_pKonflikt == nullptr || zeile < 1 || zeile > static_cast<int>(m_pKonflikt->apStudenten.size())) return;
    CStudent* student = m_pKonflikt->apStudenten[static_cast<std::size_t>(zeile - 1)];
    if (student == nullptr || TheDaten().GetAktElement(student->m_cArt) == student) return;
    TheDaten().SetAktElement(student);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHintElement);
}

bool CKlausurResultsDetails::event(QEvent* ereignis)
{
    if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, kKlausurNachricht)) {
        if (nachricht->WParam() == 0) {
            ZeigeKonflikt(reinterpret_cast<const CKlausurKonflikt*>(nachricht->LParam()));
        }
        return true;
    }
    return CReportView::event(ereignis);
}

void CKlausurResultsDetails::FilePrint() { KlausurListeDrucken(this, kListeStudenten, false, IsDruckAusVorschau() != 0); }

void CKlausurResultsDetails::FilePrintPreview() { KlausurListeDrucken(this, kListeStudenten, true, false); }

// ---- CKlausurResultsView ----------------------------------------------------

CKlausurResultsView::CKlausurResultsView(CKlausurListe& liste, CKlausurResultsDetails& details, QWidget* parent)
    : CReportView(parent), m_Liste(liste), m_Details(details)
{
    setObjectName("4140");
    m_pGrid = KonfliktGitter(*this, "16574");
    std::iota(m_aSpalten.begin(), m_aSpalten.end(), 0);
    CSpaltenLayout layout(kKonfliktAbschnitt);
    layout.Load(kSpalten, m_aSpalten, m_aBreiten, 0);
    m_fnMenue = [](QMenu& menue, const QPoint& punkt) {
        const QAction* gewaehlt = menue.exec(punkt);
        return gewaehlt != nullptr ? gewaehlt->data().toInt() : 0;
    };
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int) { ZeileGewechselt(zeile); });
    // Activating the list sets the help of its page.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        if (neu != nullptr && isAncestorOf(neu) && (alt == nullptr || !isAncestorOf(alt))) TheDaten().m_nHilfeKontext = kHilfe;
    });
    connect(m_pGrid, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) {
        SpalteVerschoben(std::span<int>(m_aSpalten), kSpalten, spalte, position);
    });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int, int) { BreitenMerken(); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        const int spalte = m_pGrid->GetCol();
        m_pGrid->AutoSize(spalte, spalte);
        BreitenMerken();
    });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short taste, short, float, float) {
        if (taste != 2 || m_pGrid->GetMouseRow() != 0) return;
        if (const int befehl = SpaltenMenue(QCursor::pos()); befehl != 0) BefehlAusfuehren(befehl);
    });
}

CKlausurResultsView::~CKlausurResultsView()
{
    BreitenMerken();
    CSpaltenLayout(kKonfliktAbschnitt).Save(kSpalten, m_aSpalten, m_aBreiten);
}

int CKlausurResultsView::LS(int gitterSpalte) const
{
    const auto* stelle = std::find(m_aSpalten.begin(), m_aSpalten.end(), gitterSpalte);
    return stelle != m_aSpalten.end() ? static_cast<int>(stelle - m_aSpalten.begin()) : -1;
}

void CKlausurResultsView::OnInitialUpdate()
{
    m_pGrid->SetEditable(0);
    m_pGrid->SetCols(kSpalten);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetRows(1);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetSelectionMode(grid::kAuswahlListe);
    m_pGrid->SetExplorerBar(grid::kKopfSpaltenZiehen);
    m_pGrid->SetAllowUserResizing(1);
    // The grid holds the columns in the stored order.
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        m_pGrid->SetTextMatrix(0, GS(spalte), CKlausurKonfliktTabelle::Ueberschrift(spalte));
    }
    m_pGrid->SetColAlignment(GS(2), grid::kLinks);
    const bool gespeichert = std::accumulate(m_aBreiten.begin(), m_aBreiten.end(), 0) != 0;
    if (gespeichert) {
        for (int spalte = 0; spalte < kSpalten; ++spalte) m_pGrid->SetColWidth(GS(spalte), m_aBreiten[static_cast<std::size_t>(spalte)]);
    }
    Uebernehmen();
    if (!gespeichert) {
        m_pGrid->AutoSize(0, kSpalten - 1);
        BreitenMerken();
    }
}

void CKlausurResultsView::Aktualisieren()
{
    m_Tabelle.Aktualisieren(m_Liste);
    Fuellen();
}

void CKlausurResultsView::Uebernehmen()
{
    m_Tabelle.AuswahlUebernehmen(m_Liste);
    Fuellen();
}

void CKlausurResultsView::Leeren()
{
    m_Details.ZeigeKonflikt(nullptr);
    m_Tabelle.Leeren();
    m_nZeile = -1;
    m_pGrid->SetRows(1);
}

void CKlausurResultsView::Fuellen()
{
    m_bFuellt = true;
    m_pGrid->SetRedraw(0);
    m_pGrid->SetRows(1);
    const int zeilen = m_Tabelle.GetZeilen();
    m_pGrid->SetRows(zeilen + 1);
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        const int r = zeile + 1;
        for (int spalte = 0; spalte < kSpalten; ++spalte) m_pGrid->SetTextMatrix(r, GS(spalte), m_Tabelle.ZellText(zeile, spalte));
        if (m_Tabelle.GetKonflikt(zeile)->bErledigt) {
            m_pGrid->SetCellProperty(grid::Zelle::Hintergrund, r, 0, r, kSpalten - 1, static_cast<int>(kRot));
        }
    }
    m_pGrid->SetRedraw(1);
    m_bFuellt = false;
    // With no rows the student pane keeps what it showed.
    if (zeilen > 0) {
        m_nZeile = 1;
        NachrichtSenden(m_Details, kKlausurNachricht, 0, reinterpret_cast<std::intptr_t>(KonfliktBei(1)));
    } else {
        m_nZeile = -1;
    }
}

const CKlausurKonflikt* CKlausurResultsView::KonfliktBei(int zeile) const { return m_Tabelle.GetKonflikt(zeile - 1); }

void CKlausurResultsView::ZeileGewechselt(int zeile)
{
    if (m_bFuellt || zeile == m_nZeile || zeile < 1) return;
    m_nZeile = zeile;
    m_Details.ZeigeKonflikt(KonfliktBei(zeile));
}

void CKlausurResultsView::BreitenMerken()
{
    if (m_pGrid->GetCols() == kSpalten) KlausurBreitenMerken(*m_pGrid, m_aSpalten, m_aBreiten);
}

bool CKlausurResultsView::EntfaelleMoeglich() const
{
    if (m_Liste.GetKonfliktModus() == 1) return false;
    const CKlausurKonflikt* aktuell = m_pGrid->GetRow() > 0 ? KonfliktBei(m_pGrid->GetRow()) : nullptr;
    return aktuell == nullptr || !aktuell->bErledigt;
}

void CKlausurResultsView::EntfaelleErzeugen()
{
    if (!EntfaelleMoeglich()) return;
    std::vector<int> zeilen;
    for (int i = 0; i < m_pGrid->GetSelectedRows(); ++i) {
        const int zeile = m_pGrid->GetSelectedRow(i);
        if (zeile > 0) zeilen.push_back(zeile - 1);
    }
    m_Tabelle.EntfaelleErzeugen(zeilen, m_Liste);
    Fuellen();
}

bool CKlausurResultsView::SpalteSichtbar(int spalte) const { return KlausurSpalteSichtbar(*m_pGrid, GS(spalte)); }

void CKlausurResultsView::SpalteUmschalten(int spalte)
{
    if (spalte < 0 || spalte >= kSpalten) return;
    KlausurSpalteUmschalten(*m_pGrid, GS(spalte));
    BreitenMerken();
}

int CKlausurResultsView::SpaltenMenue(const QPoint& punkt)
{
    QMenu menue(this);
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        QAction* eintrag = menue.addAction(QtText(CKlausurKonfliktTabelle::Ueberschrift(spalte)));
        eintrag->setData(kSpalteErste + spalte);
        eintrag->setCheckable(true);
        eintrag->setChecked(SpalteSichtbar(spalte));
    }
    return m_fnMenue ? m_fnMenue(menue, punkt) : 0;
}

bool CKlausurResultsView::BefehlAusfuehren(int id)
{
    if (id == kAktualisieren) {
        Aktualisieren();
        return true;
    }
    if (id == kEntfaelle) {
        EntfaelleErzeugen();
        return true;
    }
    if (id >= kSpalteErste && id <= kSpalteBereichEnde) {
        SpalteUmschalten(id - kSpalteErste);
        return true;
    }
    return CReportView::BefehlAusfuehren(id);
}

std::optional<bool> CKlausurResultsView::BefehlFrei(int id) const
{
    if (id == kAktualisieren || (id >= kSpalteErste && id <= kSpalteBereichEnde)) return true;
    if (id == kEntfaelle) return EntfaelleMoeglich();
    return CReportView::BefehlFrei(id);
}

void CKlausurResultsView::FilePrint() { KlausurListeDrucken(this, kListeKonflikte, false, IsDruckAusVorschau() != 0); }

void CKlausurResultsView::FilePrintPreview() { KlausurListeDrucken(this, kListeKonflikte, true, false); }
