// The values-per-period rows of a teacher over two periods: the grey name
// row, the hidden value rows, the filter "Nur Unterschiede", and an edit in
// a period whose copy is shared with the other period.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "input/werteinperiodenkern.h"
#include "model/elperioden.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/zweiperiodenlehrer.h"

namespace {

constexpr int kLangname = 2;

std::vector<int> SichtbareFelder(const CWerteInPerioden& werte)
{
    std::vector<int> felder;
    for (const SWertePeriodenZeile& zeile : werte.m_aZeilen) {
        if (zeile.bSichtbar) felder.push_back(zeile.nFeld);
    }
    return felder;
}

// Hugo in periods "P1" (loaded) and "P2"; one copy stands for both.
class WerteInPeriodenKernTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pPerioden = std::make_unique<CZweiPeriodenLehrer>();
        m_pGruppe = m_Schule.hugo->m_pPerioden;
        m_pKopie = CZweiPeriodenLehrer::Kopie(*m_Schule.hugo, 0);
        m_Werte.m_cArt = 'L';
        m_Werte.m_pElement = m_Schule.hugo;
    }
    void TearDown() override
    {
        m_pPerioden.reset();
        SchulTest::TearDown();
    }

    std::unique_ptr<CZweiPeriodenLehrer> m_pPerioden;
    CElPerioden* m_pGruppe = nullptr;
    CElement* m_pKopie = nullptr;
    CWerteInPerioden m_Werte;
};

TEST_F(WerteInPeriodenKernTest, KindsHaveTheirFieldTablesAndPeriodsTheirColumns)
{
    EXPECT_EQ(CWerteInPerioden::ZeilenZahl('K'), 48);
    EXPECT_EQ(CWerteInPerioden::ZeilenZahl('L'), 72);
    EXPECT_EQ(CWerteInPerioden::ZeilenZahl('R'), 22);
    EXPECT_EQ(CWerteInPerioden::ZeilenZahl('U'), 77);
    EXPECT_EQ(CWerteInPerioden::PeriodenSpalten(), 2);
    EXPECT_EQ(CWerteInPerioden::PeriodenTitel(1), "P2");
    ThePeriodenVerw().GetPeriode(1)->m_nFlags |= CPeriode::kGeloescht;
    EXPECT_EQ(CWerteInPerioden::PeriodenTitel(1), "");

    ThePeriodenVerw().DeleteAll();
    SetPeriodenZahl(0);
    EXPECT_EQ(CWerteInPerioden::PeriodenSpalten(), 1);
    EXPECT_EQ(CWerteInPerioden::PeriodenTitel(0), "Schuljahr");
}

TEST_F(WerteInPeriodenKernTest, TeacherRowsShowEveryPeriodAndHideTheValueFields)
{
    m_Werte.Fuellen();
    ASSERT_EQ(m_Werte.m_aZeilen.size(), 71U);
    const SWertePeriodenZeile& name = m_Werte.m_aZeilen[0];
    EXPECT_EQ(name.strTitel, "Name");
    EXPECT_EQ(name.aPerioden, (std::vector<std::string>{"Hugo", "Hugo"}));
    EXPECT_EQ(name.aGrau, (std::vector<bool>{true, true}));
    EXPECT_EQ(m_Werte.m_aZeilen[kLangname - 1].aPerioden, (std::vector<std::string>{"Victor Hugo", "Victor Hugo"}));
    EXPECT_FALSE(m_Werte.m_aZeilen[21].bSichtbar);  // "Wert ="
    EXPECT_FALSE(m_Werte.m_aZeilen[22].bSichtbar);  // "Ist-Soll"

    // A period without a copy stays empty and grey.
    m_pGruppe->m_aEintraege[1].m_pKopie = nullptr;
    m_Werte.Fuellen();
    EXPECT_EQ(m_Werte.m_aZeilen[kLangname - 1].aPerioden, (std::vector<std::string>{"Victor Hugo", ""}));
    EXPECT_EQ(m_Werte.m_aZeilen[kLangname - 1].aGrau[1], true);
}

TEST_F(WerteInPeriodenKernTest, EditInASharedPeriodChangesOnlyThatPeriod)
{
    m_Werte.m_bNurUnterschiede = true;
    m_Werte.Fuellen();
    EXPECT_TRUE(SichtbareFelder(m_Werte).empty());  // no differences: no row at all

    DatenbankRecorder db;
    ASSERT_TRUE(m_Werte.FeldSetzen(kLangname, 1, "Viktor"));
    CElement* eigene = m_pGruppe->m_aEintraege[1].m_pKopie;
    EXPECT_NE(eigene, m_pKopie);
    EXPECT_EQ(eigene->m_strLangname, "Viktor");
    EXPECT_EQ(m_pKopie->m_strLangname, "Victor Hugo");
    EXPECT_EQ(m_Schule.hugo->m_strLangname, "Victor Hugo");
    // The new copy is queued as new; a change of an existing copy is found
    // by the session's comparison.
    EXPECT_EQ(db.auftraege, (std::vector<DatenbankRecorder::Auftrag>{{"Hugo", CDb::kAktionElement, CDb::kModusNeu}}));

    m_Werte.Fuellen();
    EXPECT_EQ(SichtbareFelder(m_Werte), (std::vector<int>{1, kLangname}));
    EXPECT_EQ(m_Werte.m_aZeilen[kLangname - 1].aPerioden, (std::vector<std::string>{"Victor Hugo", "Viktor"}));

    // A copy of its own is changed in place.
    ASSERT_TRUE(m_Werte.FeldSetzen(kLangname, 1, "V."));
    EXPECT_EQ(m_pGruppe->m_aEintraege[1].m_pKopie, eigene);
    EXPECT_EQ(eigene->m_strLangname, "V.");
}

TEST_F(WerteInPeriodenKernTest, TheFilterHidesWhatNoPeriodShowsEvenWhenItDiffers)
{
    // "Ist-Soll" (field 23) is not shown in any period, though the teacher
    // himself offers it; a week target of its own in the second period
    // makes it differ.
    constexpr int kIstSoll = 23;
    ASSERT_TRUE(m_Werte.FeldSetzen(kLangname, 1, "Viktor"));
    auto* eigene = static_cast<CLe*>(m_pGruppe->m_aEintraege[1].m_pKopie);
    ASSERT_NE(eigene, m_pKopie);
    for (auto [le, soll] : {std::pair{static_cast<CLe*>(m_pKopie), 20000}, std::pair{eigene, 25000}}) {
        le->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
        le->m_nWochenSoll = soll;
    }
    m_Werte.Fuellen();
    const SWertePeriodenZeile& zeile = m_Werte.m_aZeilen[kIstSoll - 1];
    ASSERT_NE(zeile.aPerioden[0], zeile.aPerioden[1]);
    EXPECT_FALSE(zeile.bSichtbar);

    // With the filter the row stays hidden; the long name and the week
    // target (field 20), which differ, are shown.
    constexpr int kWochenSoll = 20;
    m_Werte.m_bNurUnterschiede = true;
    m_Werte.Fuellen();
    EXPECT_FALSE(m_Werte.m_aZeilen[kIstSoll - 1].bSichtbar);
    EXPECT_EQ(SichtbareFelder(m_Werte), (std::vector<int>{1, kLangname, kWochenSoll}));
    EXPECT_NE(m_Werte.m_aZeilen[kWochenSoll - 1].aPerioden[0], m_Werte.m_aZeilen[kWochenSoll - 1].aPerioden[1]);
}

TEST_F(WerteInPeriodenKernTest, RefusedEditAndMissingCopyChangeNothing)
{
    DatenbankRecorder db;
    db.darf = 0;
    EXPECT_FALSE(m_Werte.FeldSetzen(kLangname, 1, "Viktor"));
    EXPECT_EQ(m_pGruppe->m_aEintraege[1].m_pKopie, m_pKopie);
    EXPECT_EQ(m_pKopie->m_strLangname, "Victor Hugo");
    db.darf = 1;
    m_pGruppe->m_aEintraege[1].m_pKopie = nullptr;
    EXPECT_FALSE(m_Werte.FeldSetzen(kLangname, 1, "Viktor"));
    EXPECT_TRUE(db.auftraege.empty());
}

TEST_F(WerteInPeriodenKernTest, DropFieldsFollowTheKind)
{
    EXPECT_EQ(CWerteInPerioden::AblageFeld('K', 'L'), 36);
    EXPECT_EQ(CWerteInPerioden::AblageFeld('U', 'R'), 7);
    EXPECT_EQ(CWerteInPerioden::AblageFeld('L', 'M'), -1);  // the department takes no drop
    EXPECT_EQ(CWerteInPerioden::FeldArt('R', 15), 'H');
    EXPECT_EQ(CWerteInPerioden::FeldArt('L', 4), ' ');
}

}  // namespace
