#include "grid/ui/griddruck.h"

#include <memory>
#include <string>

#include "base/seitenlayout.h"
#include "grid/gridbericht.h"
#include "grid/gridberichtquelle.h"
#include "grid/ui/vsflexgrid.h"
#include "report/ui/reportview.h"

namespace {

// A grid printed as it stands: its fixed columns lead every block.
class CGridAlsQuelle final : public IGridBerichtQuelle {
public:
    CGridAlsQuelle(const CVSFlexGrid& grid, std::string_view titel) : m_Grid(grid), m_strTitel(titel) {}
    [[nodiscard]] const CGridKern& BerichtGrid() const override { return m_Grid; }
    [[nodiscard]] std::string BerichtTitel() const override { return m_strTitel; }
    [[nodiscard]] int BerichtFesteSpalten() const override { return m_Grid.GetFixedCols(); }
    [[nodiscard]] const CSchrift* BerichtFormat(int) const override { return nullptr; }

private:
    const CVSFlexGrid& m_Grid;
    std::string m_strTitel;
};

constexpr int kGdTwipsProMm10 = 567;  // twips per centimetre

}  // namespace

void GridDrucken(CVSFlexGrid& grid, std::string_view dokument, bool dialog, int orientierung, int randX, int randY,
                 const QString& pdfDatei)
{
    const CGridAlsQuelle quelle(grid, dokument);
    CSeitenLayout seite;
    const int x = randX * 10 / kGdTwipsProMm10;
    const int y = randY * 10 / kGdTwipsProMm10;
    seite.SetRaender(x, y, x, y);
    seite.SetOrientierung(orientierung == 2 ? CSeitenLayout::kQuerformat : 0);
    GridDruckLayout layout;
    layout.nAnzahlSpalten = 9999;
    layout.bFixeSpalten = 1;
    layout.nErsteSpalte = 0;
    layout.nLetzteSpalte = grid.GetCols() - 1;
    layout.nErsteZeile = grid.GetFixedRows();
    layout.nLetzteZeile = grid.GetRows() - 1;
    layout.bAufSeitenbreite = 1;
    CReportView ansicht;
    if (!pdfDatei.isEmpty()) ansicht.SetPdfDatei(pdfDatei);
    auto bericht = std::make_unique<CGridBericht>(quelle, &seite, nullptr);
    bericht->SetDruckLayout(layout);
    bericht->SetDirekt(dialog ? 0 : 1);
    ansicht.SetBericht(std::move(bericht));
    ansicht.Drucken(2);
}

void GridPrint(CVSFlexGrid& grid, std::string_view dokument)
{
    grid.PrintGrid(dokument, true, 1, 1440, 1440);
}
