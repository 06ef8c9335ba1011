// The import diagnosis window: the findings of an import with their kind,
// problem, number, element and day.

#include <gtest/gtest.h>

#include <memory>

#include "grid/ui/vsflexgrid.h"
#include "substitution/diagitemimpvtr.h"
#include "substitution/ui/diagviewimpvtr.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class DiagViewImpVtrTest : public SchulTest {};

TEST_F(DiagViewImpVtrTest, ShowsKindProblemNumberElementAndDay)
{
    auto liste = std::make_unique<CDiagItemList>();
    auto absenz = std::make_unique<CDiagItemImpVtr>();
    absenz->m_nArt = CDiagItemImpVtr::kAbsenz;
    absenz->m_nWert = CDiagItemImpVtr::kUeberlappt;
    absenz->m_nNummer = 12;
    absenz->m_pElement = m_Schule.hugo;
    absenz->m_nTag = testenv::Datum(20240902).GetTag();
    liste->Add(std::move(absenz));
    auto veranstaltung = std::make_unique<CDiagItemImpVtr>();
    veranstaltung->m_nArt = CDiagItemImpVtr::kVeranstaltung;
    veranstaltung->m_nWert = CDiagItemImpVtr::kUeberlappt;
    veranstaltung->m_nNummer = 3;
    liste->Add(std::move(veranstaltung));

    CDiagViewImpVtr view(std::move(liste));
    EXPECT_EQ(view.Titel(), "Import Vertretungsplanung");
    EXPECT_EQ(view.HilfeKontext(), 0x20000 + 4043);
    view.OnInitialUpdate();
    const CVSFlexGrid& grid = view.Grid();
    ASSERT_EQ(grid.GetRows(), 3);
    ASSERT_EQ(grid.GetCols(), 6);
    const std::vector<std::vector<std::string>> erwartet{
        {"Nr", "Kategorie", "Fehler", "AbsNr.", "Element", "Datum"},
        {"1", "Absenz", "überlappt", "12", "Hugo", "2.9."},
        {"2", "Veranstaltung", "überlappt", "3", "", ""},
    };
    for (int zeile = 0; zeile < 3; ++zeile) {
        for (int spalte = 0; spalte < 6; ++spalte) {
            EXPECT_EQ(grid.GetTextMatrix(zeile, spalte), erwartet[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)])
                << zeile << "/" << spalte;
        }
    }
}

}  // namespace
