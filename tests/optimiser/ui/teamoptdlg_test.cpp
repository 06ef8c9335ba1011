// The team-optimisation dialog: labels and heading before a run, Start
// filling the grid in pairs with the closing row, OK keeping the
// replacements and every other way out (Cancel, the close box, a refused
// right) taking them back.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <span>
#include <string>
#include <vector>

#include "grid/ui/vsflexgrid.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "optimiser/teamschule.h"
#include "optimiser/ui/teamoptdlg.h"

namespace {

// Database mode whose right 232 can be refused.
class TeamRechte final : public CUntDbDienst {
public:
    TeamRechte() { SetUntDbDienst(this); }
    ~TeamRechte() override { SetUntDbDienst(nullptr); }
    TeamRechte(const TeamRechte&) = delete;
    TeamRechte& operator=(const TeamRechte&) = delete;
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 1; }
    int HatRecht(int recht, int /*unter*/, int /*modus*/) override { return recht == 232 ? darf : 1; }
    int darf = 1;
};

std::string LehrerVon(int nummer)
{
    std::string text;
    for (const CLe* le : TheUntListe().FindByNr(nummer, 0)->m_apLe) text += le->m_strName;
    return text;
}

using TeamOptDlgTest = TeamSchuleTest;

TEST_F(TeamOptDlgTest, StartFillsTheGridAndOkKeepsTheReplacements)
{
    CTeamOpt zustand;
    CDlgTeamOpt dialog(zustand);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Teamoptimierung"));
    EXPECT_EQ(dialog.Vorher()->text(), QStringLiteral("vor Optimierung: 2 Teams"));
    EXPECT_EQ(dialog.Grid().GetCols(), 3);
    EXPECT_EQ(dialog.Grid().GetTextMatrix(0, 2), "Lehrer vorher");
    QTest::mouseClick(dialog.StartKnopf(), Qt::LeftButton);
    CVSFlexGrid& grid = dialog.Grid();
    ASSERT_EQ(grid.GetRows(), 6);
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "M / 1a");
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "A");
    EXPECT_EQ(grid.GetTextMatrix(2, 1), "C");
    EXPECT_EQ(grid.GetTextMatrix(5, 0), "2");
    EXPECT_EQ(grid.GetTextMatrix(5, 1), "Täusche");
    EXPECT_EQ(dialog.Nachher()->text(), QStringLiteral("nach Optimierung: 1 Teams"));
    // Activated again after the run: the labels stay.
    dialog.OnActivate();
    EXPECT_EQ(dialog.Vorher()->text(), QStringLiteral("vor Optimierung: 2 Teams"));
    EXPECT_EQ(grid.GetRows(), 6);
    dialog.accept();
    EXPECT_EQ(LehrerVon(5), "AB");
    EXPECT_EQ(LehrerVon(6), "C");
}

TEST_F(TeamOptDlgTest, EveryOtherWayOutTakesTheReplacementsBack)
{
    enum class Weg { Abbrechen, Schliessen, RechtVerweigert };
    for (const Weg weg : {Weg::Abbrechen, Weg::Schliessen, Weg::RechtVerweigert}) {
        TearDown();
        SetUp();
        TeamRechte rechte;
        CTeamOpt zustand;
        CDlgTeamOpt dialog(zustand);
        dialog.show();
        QTest::mouseClick(dialog.StartKnopf(), Qt::LeftButton);
        ASSERT_EQ(LehrerVon(5), "AB");
        switch (weg) {
        case Weg::Abbrechen: dialog.reject(); break;
        case Weg::Schliessen: dialog.close(); break;
        case Weg::RechtVerweigert:
            rechte.darf = 0;
            QTest::mouseClick(dialog.StartKnopf(), Qt::LeftButton);
            break;
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << static_cast<int>(weg);
        EXPECT_EQ(LehrerVon(5), "CD") << static_cast<int>(weg);
        EXPECT_EQ(LehrerVon(6), "A") << static_cast<int>(weg);
        EXPECT_EQ(LehrerVon(7), "B") << static_cast<int>(weg);
    }
}

}  // namespace
