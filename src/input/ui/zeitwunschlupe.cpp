#include "input/ui/zeitwunschlupe.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/erfhilfe.h"
#include "input/ui/zitwugrid.h"
#include "input/zeitwunschregeln.h"
#include "input/zeitwunschunt.h"
#include "input/zeitwunschzellen.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"

namespace {

constexpr std::uint32_t kOhneWunsch = 0xFAFAFA;

}  // namespace

CZeitwunschLupe::CZeitwunschLupe(const CZitWuGrid& grid, QWidget* parent) : QWidget(parent), m_Grid(grid)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->setObjectName("18164");
    layout->addWidget(m_pGrid);
    ShowTag(1);
}

void CZeitwunschLupe::ShowTag(int tag)
{
    CVSFlexGrid& grid = *m_pGrid;
    const CZwRaster raster = CZwRaster::Aus(TheZeitraster());
    const int w = raster.perioden;
    grid.SetCols(w + 5);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 950);
    grid.SetColWidth(1, 600);
    grid.SetTextMatrix(0, 1, LinguaText(6520, 1));
    for (int periode = 1; periode <= w; ++periode) {
        grid.SetColWidth(periode + 1, 300);
        grid.SetTextMatrix(0, periode + 1, TheZeitraster().GetStundenLabel(periode));
    }
    const std::array<std::pair<int, int>, 3> koepfe{{{16509, 2}, {16506, 2}, {16507, 2}}};
    for (int i = 0; i < 3; ++i) {
        grid.SetColWidth(w + 2 + i, 650);
        grid.SetTextMatrix(0, w + 2 + i, LinguaText(koepfe[static_cast<std::size_t>(i)].first,
                                                    koepfe[static_cast<std::size_t>(i)].second));
    }
    const CUnt* unt = m_Grid.Unterricht();
    if (unt == nullptr || tag < 1 || tag > raster.tage) return;
    m_nTag = tag;
    if (const CZrTagDef* def = TheZeitraster().GetTagDef(tag)) grid.SetTextMatrix(0, 0, def->m_strName);
    const std::vector<SZwLupenZeile> zeilen = ZwLupenZeilen(*unt, tag, raster);
    grid.SetRows(1 + static_cast<int>(zeilen.size()));
    const auto zelle = [&](int r, int c, int code) {
        const bool grau = code < 0;
        const int gewicht = grau ? 0 : ZwGewicht(static_cast<std::uint8_t>(code));
        grid.SetTextMatrix(r, c, grau ? std::string{} : ZwWertText(gewicht));
        const std::uint32_t farbe = grau ? CZitWuGrid::kGrau : gewicht == 0 ? kOhneWunsch : m_Grid.GetFarbe(gewicht);
        grid.SetCell(grid::Zelle::Hintergrund, r, c, r, c, CGridWert(static_cast<std::int32_t>(farbe)));
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const SZwLupenZeile& z = zeilen[i];
        const int r = static_cast<int>(i) + 1;
        grid.SetTextMatrix(r, 0, LinguaText(z.text, z.zeile));
        grid.SetTextMatrix(r, 1, z.name);
        if (z.leer) continue;
        for (int periode = 1; periode <= w; ++periode) zelle(r, periode + 1, z.perioden[static_cast<std::size_t>(periode)]);
        zelle(r, w + 2, z.tag);
        zelle(r, w + 3, z.vormittag);
        zelle(r, w + 4, z.nachmittag);
        // Periods without a value of their own show the day request's colour.
        for (int periode = 1; periode <= w; ++periode) {
            const int code = z.perioden[static_cast<std::size_t>(periode)];
            if (code != 0 || z.tag < 0) continue;
            const int slot = raster.Slot(tag, periode);
            const CZwRaster::SSlot& s = raster.stunden[static_cast<std::size_t>(slot)];
            const int deckt = z.tag != 0 ? z.tag : (s.vormittag && z.vormittag != 0) ? z.vormittag
                                                  : (s.nachmittag && z.nachmittag != 0) ? z.nachmittag : 0;
            if (deckt == 0) continue;
            grid.SetCell(grid::Zelle::Hintergrund, r, periode + 1, r, periode + 1,
                         CGridWert(static_cast<std::int32_t>(m_Grid.GetFarbe(ZwGewicht(static_cast<std::uint8_t>(deckt))))));
        }
    }
    // A line 2 wide parts the periods from the day requests; the current
    // cell goes back to the first element's first period.
    grid.Select(0, w + 1, grid.GetRows() - 1, w + 1);
    grid.CellBorder(0, -1, -1, 2, -1, -1, -1);
    if (grid.GetRows() > 1 && grid.GetCols() > 1) grid.Select(1, 1);
}

void CZeitwunschLupe::keyPressEvent(QKeyEvent* ereignis)
{
    if (!ErfHilfeTaste(*this, *ereignis, [](int) { return kHilfeThema; })) QWidget::keyPressEvent(ereignis);
}
