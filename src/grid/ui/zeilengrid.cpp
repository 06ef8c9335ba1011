#include "grid/ui/zeilengrid.h"

#include <QMimeData>
#include <QResizeEvent>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "grid/gridbericht.h"
#include "grid/ui/vsflexgridex.h"

namespace {

CRect ZgAusRechteck(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

CZeilenGrid::CZeilenGrid(QWidget* parent) : CGridSicht(parent)
{
    SetGrid(GetGrid());
    CVSFlexGridEx& g = GetGrid();
    connect(&g, &CVSFlexGrid::nachGroesse, this, [this](int zeile, int spalte) { OnAfterUserResize(zeile, spalte); });
    connect(&g, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) { OnAfterMoveColumn(spalte, position); });
    connect(&g, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) { OnAfterMoveRow(zeile, position); });
    connect(&g, &CVSFlexGrid::nachSortieren, this, [this](int, short&) { OnAfterSort(); });
    connect(&g, &CVSFlexGrid::vorMausDruck, this, [this](short taste, short, float, float, bool& abbrechen) {
        if (taste == 1 && OnBeforeMouseDown(Grid().GetMouseRow(), Grid().GetMouseCol())) abbrechen = true;
    });
    connect(&g, &CVSFlexGrid::doppelklick, this, [this] { OnHeadingDblClick(Grid().GetMouseRow(), Grid().GetMouseCol()); });
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        CanEditCell(zeile, spalte, abbrechen);
    });
    connect(&g, &CVSFlexGrid::tasteBearbeiten, this, [this](int zeile, int, short& taste, short) {
        const char art = GetRowKind(zeile);
        if (art != ' ') GetGrid().OnKeyPressEdit(art, &taste, -1);
    });
    connect(&g, &CVSFlexGrid::nachZellwechsel, this,
            [this](int alteZeile, int, int neueZeile, int) { OnCurrentCellChanged(alteZeile, neueZeile); });
    connect(&g, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short shift) { HandleCellKey(taste, shift); });
    connect(&g, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        AssignElements(Grid().GetMouseRow(), Grid().GetMouseCol());
    });
}

CZeilenGrid::~CZeilenGrid()
{
    if (m_bEingerichtet) LayoutSpeichern();
}

void CZeilenGrid::OnInitialUpdate()
{
    Aufbauen();
    m_bEingerichtet = true;
    if (GetRahmen() != nullptr && (m_nOptionen & kOptionFuellen) == 0) {
        const CRect r = LoadWindowLayout(ZgAusRechteck(GetRahmen()->geometry()));
        if (r.right > r.left && r.bottom > r.top) GetRahmen()->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    } else {
        FitGridToClient();
    }
}

void CZeilenGrid::SaveWindowLayout()
{
    if (GetRahmen() != nullptr) CZeilenGridBasis::SaveWindowLayout(ZgAusRechteck(GetRahmen()->geometry()));
}

void CZeilenGrid::resizeEvent(QResizeEvent* ereignis)
{
    CGridSicht::resizeEvent(ereignis);
    if (m_bEingerichtet && GetRahmen() != nullptr) m_Fenster = ZgAusRechteck(GetRahmen()->geometry());
}

void CZeilenGrid::OnNormalSize()
{
    QWidget* rahmen = GetRahmen();
    if (rahmen == nullptr) return;
    const CVSFlexGridEx& g = GetGrid();
    const int h = CVSFlexGrid::TwipsToPixelY(g.GetRows() * g.GetRowHeight(0));
    int breite = 0;
    for (int c = 0; c < g.GetCols(); ++c) breite += g.GetColWidth(c);
    const int w = CVSFlexGrid::TwipsToPixelX(breite);
    constexpr int kLinie = 1;
    QRect r = rahmen->geometry();
    r.setBottom(r.bottom() + (h + 5 * kLinie) - g.height());
    r.setRight(r.left() + 5 * kLinie + (r.width() - g.width()) + w);
    rahmen->setGeometry(r);
}

void CZeilenGrid::ElementeGewaehlt(char art)
{
    const int zeile = GetKindRow(art);
    if (zeile >= m_nErsteZeile && Grid().GetCol() >= m_nErsteSpalte) AssignElements(zeile, Grid().GetCol());
}

bool CZeilenGrid::BefehlAusfuehren(int id)
{
    if (id == kIdFenstergroesse) {
        OnNormalSize();
        return true;
    }
    return CGridSicht::BefehlAusfuehren(id);
}

std::optional<bool> CZeilenGrid::BefehlFrei(int id) const
{
    if (id == kIdFenstergroesse) return true;
    return CGridSicht::BefehlFrei(id);
}

bool CZeilenGrid::RunPrintDialog(CSeitenLayout* seite, CSchrift* schrift, char art, GridDruckLayout& layout)
{
    m_Liste1.SetArt(art);
    m_Liste2.SetArt(art);
    layout = DruckLayoutVorbereiten();
    if (!DruckDialogZeigen('M', seite, schrift, layout, false, art == 'U')) return false;
    DruckLayoutUebernehmen(layout);
    return true;
}

std::unique_ptr<CBericht> CZeilenGrid::NeuerBericht(const CSeitenLayout* seite, const CSchrift* schrift)
{
    return std::make_unique<CZeilenGridBericht>(*this, seite, schrift);
}
