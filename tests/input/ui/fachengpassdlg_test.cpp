// The subject-shortage dialog: the tightest subject first, the only-open
// option filters without recomputing, the group option lists the group
// under its text, and the shortage colours.

#include <gtest/gtest.h>

#include <QCheckBox>

#include "grid/ui/vsflexgrid.h"
#include "input/ui/fachengpassdlg.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/le.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

class FachEngpassDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        const auto& s = m_Schule;
        CLe* offen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
        koppschule::NeuerUnt(1, {{.fa = s.de, .klassen = {s.k1a}, .le = offen}}, 2);
        koppschule::NeuerUnt(2, {{.fa = s.ma, .klassen = {s.k1a}, .le = s.hugo}}, 2);
        koppschule::NeuerUnt(3, {{.fa = s.sp, .klassen = {s.k1a}, .le = offen}}, 1);
        s.sp->m_strFachgruppe = "BEW";
        s.hugo->m_nWochenSoll = 5000;
        s.hugo->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
        CLbef lbef;
        lbef.m_strFach = "DE";
        s.hugo->m_aLbef.push_back(lbef);
    }
};

TEST_F(FachEngpassDlgTest, ListsTightestFirstAndFollowsTheOptions)
{
    CFachEngpassDlg dlg;
    CVSFlexGrid& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 4);
    EXPECT_EQ(g.GetTextMatrix(0, 6), "Engp.");
    // DE: 2.0 open, 3.0 shared from Hugo -> 1000 / 10 = 100; SP: 999; MA: 0.
    EXPECT_EQ(g.GetTextMatrix(1, 0), "SP");
    EXPECT_EQ(g.GetTextMatrix(1, 6), "999");
    EXPECT_EQ(g.GetTextMatrix(2, 0), "DE");
    EXPECT_EQ(g.GetTextMatrix(2, 6), "100");
    EXPECT_EQ(g.GetTextMatrix(2, 3), "1");
    EXPECT_EQ(g.GetTextMatrix(3, 0), "MA");

    dlg.NurOffen()->setChecked(true);
    EXPECT_EQ(g.GetRows(), 3);
    dlg.Fachgruppen()->setChecked(true);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "BEW");
}

TEST_F(FachEngpassDlgTest, HeadingTipsExplainTheColumnsWhileTipsAreOn)
{
    EXPECT_EQ(CFachEngpassDlg::KopfTipp(0), "Kurzname");
    EXPECT_EQ(CFachEngpassDlg::KopfTipp(2), "Wochenstunden ohne Lehrer");
    EXPECT_EQ(CFachEngpassDlg::KopfTipp(6), "Engpass-Indikator.");
    EXPECT_EQ(CFachEngpassDlg::KopfTipp(7), "");
    EXPECT_EQ(CFachEngpassDlg::KopfTipp(-1), "");
    TheDaten().m_nToolTips = 0;
    EXPECT_EQ(CFachEngpassDlg::KopfTipp(0), "");
    TheDaten().m_nToolTips = 1;
}

}  // namespace
