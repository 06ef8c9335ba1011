// The periods dialog driven through its widgets: the list it opens with,
// a new daughter period through the name question, the fields, deleting
// and OK.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calendar/ui/periodendlg.h"
#include "grid/ui/vsflexgrid.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/periodendlgumgebung.h"
#include "support/testenv.h"
#include "support/ui/gittermaus.h"

namespace {

class PeriodenDlgUiTest : public PeriodenDlgUmgebung {
protected:
    static std::string LetzteMeldung()
    {
        const auto& boxen = testenv::Meldungen().boxes;
        return boxen.empty() ? std::string() : boxen.back().text;
    }
};

TEST_F(PeriodenDlgUiTest, OpensWithTheWholeSchoolYearAndGermanTexts)
{
    CPeriodenDlg dlg(m_Verw);
    CVSFlexGrid& grid = dlg.Grid();
    EXPECT_EQ(dlg.windowTitle(), "Perioden");
    ASSERT_EQ(grid.GetRows(), 2);
    ASSERT_EQ(grid.GetCols(), 7);
    const std::vector<std::string> koepfe{"Name", "Langname", "Von", "Bis", "Fixiert", "Tage", "Mutter-Per."};
    for (int spalte = 0; spalte < 7; ++spalte) EXPECT_EQ(grid.GetTextMatrix(0, spalte), koepfe[static_cast<std::size_t>(spalte)]);
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "Schuljahr");
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "Ganzes Schuljahr");
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "2.9.24");
    EXPECT_EQ(grid.GetTextMatrix(1, 3), "30.6.25");
    EXPECT_EQ(grid.GetTextMatrix(1, 6), "");
    EXPECT_EQ(dlg.Name()->text(), "Schuljahr");
    EXPECT_EQ(dlg.Von()->date(), QDate(2024, 9, 2));
    EXPECT_EQ(dlg.Bis()->date(), QDate(2025, 6, 30));
    EXPECT_FALSE(dlg.Loeschen()->isEnabled());
    EXPECT_EQ(dlg.Loeschen()->text(), "Löschen");
    EXPECT_EQ(dlg.Neu()->text(), "Neue Periode zu dieser Mutterper.");
    EXPECT_EQ(dlg.Druck()->text(), "Druck");
    EXPECT_EQ(dlg.Fixiert()->text(), "Fixiert");
}

TEST_F(PeriodenDlgUiTest, ANewDaughterIsNamedEditedDeletedAndOkMakesTheSelectionActive)
{
    CPeriodenDlg dlg(m_Verw);
    std::vector<std::string> vorschlaege;
    std::vector<std::string> antworten{"S2"};
    dlg.SetNamenFrage([&](std::string& name, std::string& langname) {
        vorschlaege.push_back(name);
        if (antworten.empty()) return false;
        name = antworten.front();
        langname = "Zweites Halbjahr";
        antworten.erase(antworten.begin());
        return true;
    });
    dlg.Neu()->click();
    ASSERT_EQ(vorschlaege, (std::vector<std::string>{"Periode1"}));
    CVSFlexGrid& grid = dlg.Grid();
    ASSERT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "S2");
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "9.9.24");
    EXPECT_EQ(grid.GetTextMatrix(2, 6), "Schuljahr");
    EXPECT_EQ(grid.GetRow(), 2);
    EXPECT_EQ(dlg.Name()->text(), "S2");
    EXPECT_TRUE(dlg.Loeschen()->isEnabled());

    // With two periods a taken name is refused and the question asked
    // again; Cancel then makes nothing.
    antworten = {"S2"};
    dlg.Neu()->click();
    EXPECT_EQ(vorschlaege, (std::vector<std::string>{"Periode1", "Periode2", "S2"}));
    EXPECT_EQ(LetzteMeldung(), "Name wurde mehrmals definiert");
    EXPECT_EQ(grid.GetRows(), 3);

    // The fields go into the grid; an empty name is refused.
    dlg.Name()->setText("");
    emit dlg.Name()->editingFinished();
    EXPECT_EQ(LetzteMeldung(), "Dieses Feld muß eingegeben werden.");
    EXPECT_EQ(dlg.Name()->text(), "S2");
    dlg.Von()->setDate(QDate(2025, 2, 3));
    emit dlg.Von()->editingFinished();
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "3.2.25");
    dlg.Fixiert()->click();
    EXPECT_NE(m_Verw.GetPeriode(1)->m_nFlags & CPeriode::kFixiert, 0);

    // Before OK the dialog says that it makes the chosen term the current one.
    EXPECT_EQ(dlg.AktivHinweis()->text().toStdString(), "Mit OK wird „S2“ die aktuelle Periode.");
    dlg.Ok()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    PeriodenNachDialog(m_Verw);
    ASSERT_NE(m_Verw.m_pAktivePeriode, nullptr);
    EXPECT_EQ(m_Verw.m_pAktivePeriode->m_strName, "S2");
    EXPECT_EQ(m_Verw.m_pAktivePeriode->m_Von.GetYmd(), 20250203);

    // Deleting the only daughter leaves one period.
    m_Verw.EnsurePeriode();
    CPeriodenDlg wieder(m_Verw);
    EXPECT_EQ(wieder.Name()->text(), "S2");
    EXPECT_EQ(wieder.AktivHinweis()->text(), QString()) << "the current term is chosen";
    testenv::Meldungen().antwort = IDYES;
    wieder.Loeschen()->click();
    EXPECT_EQ(LetzteMeldung().rfind("Periode löschen ?", 0), 0U);
    EXPECT_EQ(wieder.Grid().GetRows(), 2);
    EXPECT_EQ(wieder.Name()->text(), "Schuljahr");
    EXPECT_FALSE(wieder.Loeschen()->isEnabled());
    wieder.Ok()->click();
    PeriodenNachDialog(m_Verw);
    EXPECT_EQ(m_Verw.m_apPerioden.size(), 1U);
}

}  // namespace

TEST_F(PeriodenDlgUiTest, ADoubleClickFitsTheColumnOnTheHeadingAndEndsTheDialogOnARow)
{
    CPeriodenDlg dlg(m_Verw);
    dlg.show();
    CVSFlexGrid& grid = dlg.Grid();
    grid.SetColWidth(1, 60);
    grid.SetCol(1);
    gittermaus::DoppelKlick(grid, 0, 1);
    EXPECT_GT(grid.GetColWidth(1), 60);  // "Langname" and "Ganzes Schuljahr" need more
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    gittermaus::DoppelKlick(grid, 1, 2);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}
