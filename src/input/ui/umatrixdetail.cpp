// The detail pane of the lesson matrix window: the coupling lines of the
// lesson chosen in the matrix.

#include <algorithm>
#include <cctype>
#include <span>

#include <QVBoxLayout>

#include "base/fensternachricht.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/daten.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untpuffer.h"
#include "model/untzeiletext.h"
#include "views/untlupezeilen.h"

namespace {

constexpr std::string_view kDetailLayoutAbschnitt = "UNT_LUPE_MATRIX";

// The coupling-line pane's column of a logical column of this pane: the
// same fields without the line number.
int DetailLupeSpalte(int logisch) { return logisch + 1; }

// The element kind of a logical column; blank for the others.
char DetailSpaltenArt(int logisch)
{
    switch (logisch) {
    case CUMatrixDetailView::kLehrer: return 'L';
    case CUMatrixDetailView::kFach: return 'F';
    case CUMatrixDetailView::kKlassen: return 'K';
    case CUMatrixDetailView::kRaum:
    case CUMatrixDetailView::kStammraum: return 'R';
    default: return ' ';
    }
}

bool DetailGleichOhneFall(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

CUMatrixDetailView::CUMatrixDetailView(QWidget* parent) : QWidget(parent), m_pPuffer(std::make_unique<CUntPuffer>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGridEx(this);
    layout->addWidget(m_pGrid);
    CSpaltenLayout(std::string(kDetailLayoutAbschnitt)).Load(kSpalten, m_aPosition, m_aBreite, 0);
    CVSFlexGridEx& g = *m_pGrid;
    g.SetFixedCols(0);
    SetKoepfe();
    if (std::all_of(m_aBreite.begin(), m_aBreite.end(), [](int b) { return b == 0; })) {
        g.AutoSize(0, kSpalten - 1);
        for (int l = 0; l < kSpalten; ++l) m_aBreite[static_cast<std::size_t>(l)] = g.GetColWidth(GS(l));
        LayoutSpeichern();
    } else {
        for (int l = 0; l < kSpalten; ++l) g.SetColWidth(GS(l), m_aBreite[static_cast<std::size_t>(l)]);
    }
    g.SetExplorerBar(grid::kKopfSpaltenZiehen);
    g.SetAllowUserResizing(1);
    // The grid moved a column: the logical columns between shift by one.
    connect(&g, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) {
        SpalteVerschoben(std::span<int>(m_aPosition), kSpalten, spalte, position);
        LayoutSpeichern();
    });
    connect(&g, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) {
        if (const int l = LS(spalte); l >= 0) m_aBreite[static_cast<std::size_t>(l)] = m_pGrid->GetColWidth(spalte);
        LayoutSpeichern();
    });
    connect(&g, &CVSFlexGrid::klick, this, [this] { OnClickGrid(); });
}

CUMatrixDetailView::~CUMatrixDetailView() { LayoutSpeichern(); }

void CUMatrixDetailView::SetPanes(CUMatrixFormView* form, CUMatrixGridView* grid)
{
    m_pForm = form;
    m_pMatrix = grid;
}

int CUMatrixDetailView::GS(int logisch) const
{
    return logisch >= 0 && logisch < kSpalten ? m_aPosition[static_cast<std::size_t>(logisch)] : logisch;
}

int CUMatrixDetailView::LS(int gridSpalte) const
{
    const auto* stelle = std::find(m_aPosition.begin(), m_aPosition.end(), gridSpalte);
    return stelle != m_aPosition.end() ? static_cast<int>(stelle - m_aPosition.begin()) : -1;
}

void CUMatrixDetailView::LayoutSpeichern() const
{
    CSpaltenLayout(std::string(kDetailLayoutAbschnitt)).Save(kSpalten, m_aPosition, m_aBreite);
}

void CUMatrixDetailView::SetKoepfe()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetCols(kSpalten);
    if (g.GetRows() < 1) g.SetRows(1);
    g.SetFixedRows(1);
    for (int l = 0; l < kSpalten; ++l) g.SetTextMatrix(0, GS(l), LupeKopfText(DetailLupeSpalte(l), false));
}

void CUMatrixDetailView::ShowUnt(CUnt* unt, int neu, const std::string& /*zellText*/)
{
    if (unt != m_pUnt || (neu & 1) != 0 || unt == nullptr) {
        m_pUnt = unt;
        FillGrid();
    }
    m_pGrid->SetCol(0);
    m_pGrid->SetRow(FindLehrerZeile(m_pForm != nullptr ? m_pForm->GetAktLehrer() : std::string()));
}

void CUMatrixDetailView::FillGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    g.SetRows(1);
    SetKoepfe();
    if (m_pUnt == nullptr) {
        m_pPuffer->Clear();
        g.SetRows(2);
    } else {
        m_pPuffer->Load(m_pUnt, 0);
        const int n = m_pPuffer->GetZeilenZahl();
        g.SetRows(n + 2);
        for (int i = 0; i < n; ++i) {
            const CLupeZeile texte = LupeZeileTexte(*m_pPuffer->GetZeile(i), i + 1);
            for (int l = 0; l < kSpalten; ++l) {
                g.SetTextMatrix(i + 1, GS(l), texte[static_cast<std::size_t>(DetailLupeSpalte(l))]);
            }
        }
    }
    for (int l = 0; l < kSpalten; ++l) g.SetColAlignment(GS(l), grid::kLinks);
    g.SetRedraw(1);
}

int CUMatrixDetailView::FindLehrerZeile(const std::string& name) const
{
    if (name.empty()) return 0;
    const CVSFlexGridEx& g = *m_pGrid;
    for (int r = 0; r < g.GetRows(); ++r) {
        if (DetailGleichOhneFall(g.GetTextMatrix(r, GS(kLehrer)), name)) return r;
    }
    return 0;
}

void CUMatrixDetailView::OnClickGrid()
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    CVSFlexGridEx& g = *m_pGrid;
    const int zeile = g.GetRow();
    if (o.m_cZellArt != 'L' || m_pMatrix == nullptr || m_pUnt == nullptr || zeile < 1 ||
        zeile > m_pPuffer->GetZeilenZahl()) {
        return;
    }
    const std::string lehrer = g.GetTextMatrix(zeile, GS(kLehrer));
    const int gridZeile = m_pMatrix->GetZeile();
    const int gridSpalte = m_pMatrix->GetSpalte();
    const int datenZeile = gridZeile - o.m_nKopfZeilen;
    const int datenSpalte = gridSpalte - o.m_nKopfSpalten;
    const int s = m_pForm != nullptr ? std::max(m_pForm->GetUntIndex(), 0) : 0;
    if (datenZeile < 0 || datenSpalte < 0) return;
    CUnt* unt = nullptr;
    m.GetZellUnt(datenZeile, s, datenSpalte, unt, m_pForm != nullptr && m_pForm->GetSpaltenFilter() != 0);
    m.SetZellText(datenZeile, datenSpalte, s, lehrer);
    if (m_pForm != nullptr) m_pForm->ShowKoepfe(datenZeile, datenSpalte);
    m_pMatrix->SetZellText(gridZeile, gridSpalte, datenZeile, datenSpalte, s);
    m_pMatrix->VorschlagNachfuehren(datenZeile, datenSpalte, s, unt);
    // The element window shows the kind of the clicked column.
    if (const char art = DetailSpaltenArt(LS(g.GetCol())); art != ' ') {
        NachrichtAnAlle(CDaten::kArtZeigenNachricht, static_cast<unsigned char>(art), 0);
    }
}

void CUMatrixDetailView::SaveAktZelle()
{
    m_nMerkZeile = m_pGrid->GetRow();
    m_nMerkSpalte = m_pGrid->GetCol();
}

void CUMatrixDetailView::NextZeile()
{
    if (m_nMerkZeile < m_pGrid->GetRows() - 2) ++m_nMerkZeile;
    m_pGrid->SetRow(m_nMerkZeile);
    m_pGrid->SetCol(m_nMerkSpalte);
    OnClickGrid();
}
