#include "interfaces/other/ui/spanabgleichdlg.h"

#include <string>

#include "base/texttabelle.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/le.h"

namespace spanabgleichdlg {
namespace {

constexpr int kGruen = 0x00FF00;
constexpr int kBlassgelb = 0x80FFFF;
constexpr int kHakenBreite = 300;

void Raster(CVSFlexGridEx& grid, int spalten)
{
    grid.SetCols(spalten);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetColHidden(0, true);
    grid.SetScrollBars(grid::kBalkenBeide);
    grid.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke);
    grid.SetAllowUserResizing(1);
}

void Zeilenfarbe(CVSFlexGridEx& grid, int zeile, int farbe)
{
    grid.SetCellProperty(grid::Zelle::Hintergrund, zeile, 0, zeile, grid.GetCols() - 1, farbe);
}

std::string Vorname(const CElement* element)
{
    const auto* lehrer = dynamic_cast<const CLe*>(element);
    return lehrer != nullptr ? lehrer->m_strVorname : std::string();
}

}  // namespace
}  // namespace spanabgleichdlg

CImExAbgleichDlg::CImExAbgleichDlg(std::vector<CDatenabgleichEintrag*> eintraege, bool mitVorname, QWidget* parent)
    : CDatenabgleichDlg(std::move(eintraege), parent), m_bMitVorname(mitVorname)
{
}

bool CImExAbgleichDlg::MitVornamen() const { return m_bMitVorname && GetArt() == 'L'; }

void CImExAbgleichDlg::SetupGrids()
{
    using namespace spanabgleichdlg;
    const int spalten = MitVornamen() ? 5 : 4;
    CVSFlexGridEx& rechts = ElementGrid();
    Raster(rechts, spalten);
    rechts.SetEditable(0);
    rechts.SetTextMatrix(0, 1, "ID");
    rechts.SetTextMatrix(0, 2, LinguaText(1001, 2));
    rechts.SetTextMatrix(0, 3, LinguaText(1002, 2));
    CVSFlexGridEx& links = ImportGrid();
    Raster(links, spalten);
    links.SetEditable(1);
    links.SetColDataType(1, grid::kTypBool);
    links.SetColWidth(1, kHakenBreite);
    links.SetTextMatrix(0, 2, "ID");
    links.SetTextMatrix(0, 3, LinguaText(1002, 2));
    if (MitVornamen()) {
        rechts.SetTextMatrix(0, 4, LinguaText(23203, 2));
        links.SetTextMatrix(0, 4, LinguaText(23203, 2));
    }
}

void CImExAbgleichDlg::FillEntryGrid()
{
    using namespace spanabgleichdlg;
    CVSFlexGridEx& links = ImportGrid();
    const auto& eintraege = m_Abgleich.Eintraege();
    links.SetRows(1 + static_cast<int>(eintraege.size()));
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        const CDatenabgleichEintrag& eintrag = *eintraege[i];
        links.SetTextMatrix(zeile, 0, std::to_string(zeile));
        links.SetCellPropertyAt(grid::Zelle::Haken, zeile, 1, eintrag.m_bChecked != 0 ? grid::kHakenGesetzt : grid::kHakenLeer);
        links.SetTextMatrix(zeile, 2, eintrag.Feld(1));
        links.SetTextMatrix(zeile, 3, eintrag.Feld(5));
        if (MitVornamen()) links.SetTextMatrix(zeile, 4, eintrag.Feld(20));
        links.SetRowDataPtr(zeile, &eintrag);
        links.SetIsSelected(zeile, false);
        if (eintrag.m_pElement != nullptr) Zeilenfarbe(links, zeile, kGruen);
    }
}

void CImExAbgleichDlg::FillElementGrid()
{
    using namespace spanabgleichdlg;
    CVSFlexGridEx& rechts = ElementGrid();
    const CElListe* liste = TheDaten().GetListe(GetArt());
    const int anzahl = liste != nullptr ? liste->GetSize() : 0;
    rechts.SetRows(1 + anzahl);
    int zeile = 0;
    for (int i = 0; i < anzahl; ++i) {
        CElement* element = liste->GetAt(i);
        if (element == nullptr || element->IsGeloescht() || HatElementMerkmal(element, "-")) continue;
        ++zeile;
        rechts.SetTextMatrix(zeile, 0, std::to_string(zeile));
        rechts.SetTextMatrix(zeile, 1, element->m_strFremdschluessel);
        rechts.SetTextMatrix(zeile, 2, element->m_strName);
        rechts.SetTextMatrix(zeile, 3, element->m_strLangname);
        if (MitVornamen()) rechts.SetTextMatrix(zeile, 4, Vorname(element));
        rechts.SetRowDataPtr(zeile, element);
        rechts.SetIsSelected(zeile, false);
        if (!element->m_strFremdschluessel.empty()) Zeilenfarbe(rechts, zeile, kGruen);
        if (const CDatenabgleichEintrag* eintrag = FindEintrag(element)) {
            const bool anders = eintrag->Feld(5) != element->m_strLangname ||
                                (MitVornamen() && eintrag->Feld(20) != Vorname(element));
            if (anders) rechts.SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, 1, kBlassgelb);
        }
    }
    rechts.SetRows(1 + zeile);
}
