#include "interfaces/germany/ui/mvstatabgleichdlg.h"

#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/germany/mvstattexte.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/student.h"

namespace {

constexpr int kMvAbgleichGruen = 0x00FF00;
constexpr int kMvAbgleichAnders = 0x80FFFF;
constexpr int kMvSpalteHaken = 1;

// The heading lines (of the column texts) of the names after the SBS id.
std::vector<int> MvElementSpalten(char art)
{
    switch (art) {
    case 'L': return {1, 2, 3, 4, 5};
    case 'T': return {1, 2, 3, 4};
    default: return {1, 2, 3};
    }
}

std::vector<int> MvImportSpalten(char art)
{
    switch (art) {
    case 'F': return {1, 2, 3};
    case 'L': return {1, 6, 4, 5};
    case 'T': return {1, 6, 4};
    default: return {1, 6};
    }
}

// The record fields the import grid shows after the SBS id; they are also
// the ones compared with the element's names.
std::vector<int> MvEintragFelder(char art)
{
    switch (art) {
    case 'F': return {0, 5};
    case 'L': return {5, 20, 21};
    case 'T': return {5, 20};
    default: return {5};
    }
}

std::string MvVorname(const CElement& element)
{
    if (const auto* le = dynamic_cast<const CLe*>(&element)) return le->m_strVorname;
    if (const auto* student = dynamic_cast<const CStudent*>(&element)) return student->m_strVorname;
    return {};
}

std::string MvTitel(const CElement& element)
{
    const auto* le = dynamic_cast<const CLe*>(&element);
    return le != nullptr ? le->m_strTitel : std::string();
}

// The element's text that field `feld` of an entry is compared with.
std::string MvElementWert(const CElement& element, int feld)
{
    switch (feld) {
    case 0: return element.m_strName;
    case 5: return element.m_strLangname;
    case 20: return MvVorname(element);
    case 21: return MvTitel(element);
    default: return {};
    }
}

void MvKoepfe(CVSFlexGridEx& grid, int erste, const std::vector<int>& zeilen)
{
    grid.SetCols(erste + static_cast<int>(zeilen.size()));
    grid.SetFixedRows(1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        grid.SetTextMatrix(0, erste + static_cast<int>(i), LinguaText(mvstat::kSpaltenTexte, zeilen[i]));
    }
}

// A linked row turns green; the others keep the grid's own colour.
void MvZeileGruen(CVSFlexGridEx& grid, int zeile)
{
    grid.SetCellProperty(grid::Zelle::Hintergrund, zeile, 0, zeile, grid.GetCols() - 1, kMvAbgleichGruen);
}

}  // namespace

void CMVStatAbgleichDlg::SetupGrids()
{
    MvKoepfe(ElementGrid(), 1, MvElementSpalten(GetArt()));
    MvKoepfe(ImportGrid(), 2, MvImportSpalten(GetArt()));
    ImportGrid().SetEditable(1);
}

void CMVStatAbgleichDlg::FillElementGrid()
{
    CVSFlexGridEx& grid = ElementGrid();
    const char art = GetArt();
    const CElListe* liste = TheDaten().GetListe(art);
    std::vector<CElement*> elemente;
    if (liste != nullptr) {
        for (const auto& element : liste->Elemente()) {
            if (!element->IsGeloescht() && !HatElementMerkmal(element.get(), "-")) elemente.push_back(element.get());
        }
    }
    grid.SetRows(1 + static_cast<int>(elemente.size()));
    const std::vector<int> felder = MvEintragFelder(art);
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        const CElement& element = *elemente[i];
        std::vector<std::string> texte{std::to_string(zeile), element.m_strFremdschluessel, element.m_strName, element.m_strLangname};
        if (art == 'L' || art == 'T') texte.push_back(MvVorname(element));
        if (art == 'L') texte.push_back(MvTitel(element));
        for (std::size_t s = 0; s < texte.size(); ++s) grid.SetTextMatrix(zeile, static_cast<int>(s), texte[s]);
        grid.SetRowDataPtr(zeile, &element);
        if (!element.m_strFremdschluessel.empty()) MvZeileGruen(grid, zeile);
        const CDatenabgleichEintrag* eintrag = FindEintrag(&element);
        if (eintrag == nullptr) continue;
        for (const int feld : felder) {
            if (eintrag->Feld(feld) != MvElementWert(element, feld)) {
                grid.SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, 1, kMvAbgleichAnders);
                break;
            }
        }
    }
    grid.AutoSize(0, grid.GetCols() - 1);
}

void CMVStatAbgleichDlg::FillEntryGrid()
{
    CVSFlexGridEx& grid = ImportGrid();
    const std::vector<CDatenabgleichEintrag*>& eintraege = m_Abgleich.Eintraege();
    const std::vector<int> felder = MvEintragFelder(GetArt());
    grid.SetRows(1 + static_cast<int>(eintraege.size()));
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        const CDatenabgleichEintrag& eintrag = *eintraege[i];
        grid.SetTextMatrix(zeile, 0, std::to_string(zeile));
        grid.SetCellPropertyAt(grid::Zelle::Haken, zeile, kMvSpalteHaken, eintrag.m_bChecked != 0 ? grid::kHakenGesetzt : grid::kHakenLeer);
        grid.SetTextMatrix(zeile, 2, eintrag.Feld(1));
        for (std::size_t f = 0; f < felder.size(); ++f) grid.SetTextMatrix(zeile, 3 + static_cast<int>(f), eintrag.Feld(felder[f]));
        grid.SetRowDataPtr(zeile, &eintrag);
        if (eintrag.m_pElement != nullptr) MvZeileGruen(grid, zeile);
    }
    grid.AutoSize(0, grid.GetCols() - 1);
}
