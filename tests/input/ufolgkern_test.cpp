// The lesson sequences window without the screen: rows and columns per
// kind, names, adding and removing lessons under the kind rules, the hours
// of simultaneous lessons, deleting and ordering.

#include <gtest/gtest.h>

#include <string>

#include "base/meldung.h"
#include "input/ufolgkern.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

using folgschule::NeueFolge;
using folgschule::NeuerUnt;

class UFolgKernTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
    }
    // The numbers of the messages shown, as far as the given ones name them.
    static std::vector<int> Meldungen()
    {
        std::vector<int> nummern;
        for (const auto& box : testenv::Meldungen().boxes) {
            for (const int nr : {10018, 61300, 61301}) {
                if (box.text.find(MeldungText(nr)) != std::string::npos) nummern.push_back(nr);
            }
        }
        return nummern;
    }
    CNachfrageFake m_Fragen;
};

TEST_F(UFolgKernTest, EmptyKindShowsSpareRowAndFiveLessonColumnsPlusSpare)
{
    NeueFolge("W1", '1', {});
    CUFolgKern fest('3');
    EXPECT_TRUE(fest.Folgen().empty());
    EXPECT_EQ(fest.ZeilenZahl(), 2);
    EXPECT_EQ(fest.SpaltenZahl(), 2 + 5 + 1);
    EXPECT_EQ(fest.KopfText(1), "Block");

    CUFolgKern woche('1');
    ASSERT_EQ(woche.Folgen().size(), 1U);
    EXPECT_EQ(woche.SpaltenZahl(), 1 + 5 + 1);  // no hours column
    EXPECT_EQ(woche.ErsteUntSpalte(), 1);
    EXPECT_EQ(woche.ZellText(1, 0), "W1");

    // The spare row creates the first free "G" name.
    NeueFolge("G1", '2', {});
    ASSERT_TRUE(fest.SelectCell(1, 0));
    ASSERT_NE(fest.m_pFolge, nullptr);
    EXPECT_EQ(fest.m_pFolge->m_strName, "G2");
    EXPECT_EQ(fest.m_pFolge->m_cArt, '3');
    EXPECT_EQ(fest.ZeilenZahl(), 3);
}

TEST_F(UFolgKernTest, RightItemFollowsTheKind)
{
    CUFolgKern kern('3');
    EXPECT_EQ(kern.GetRecht(), CUFolgKern::kRechtFolge);
    kern.SetArt('2');
    EXPECT_EQ(kern.GetRecht(), CUFolgKern::kRechtGleichzeitig);
    kern.SetArt(CUFolgKern::ArtVonText("Wochenfolge"));
    EXPECT_EQ(kern.GetArt(), '1');
    EXPECT_EQ(kern.GetRecht(), CUFolgKern::kRechtFolge);
    EXPECT_EQ(CUFolgKern::ArtVonText("Gleichzeitiger Unterricht"), '2');
    EXPECT_EQ(CUFolgKern::ArtVonText("irgendwas"), '3');
}

TEST_F(UFolgKernTest, AddSetsHoursHeadAndFollowerFlagsRemoveClearsThem)
{
    CUnt& u1 = NeuerUnt(1, 4, {m_Schule.k1a});
    CUnt& u2 = NeuerUnt(2, 3, {m_Schule.k1b});
    CUnt& u3 = NeuerUnt(3, 5, {m_Schule.k2a});
    NeueFolge("F", '1', {});
    CUFolgKern kern('1');
    DatenbankRecorder db;

    ASSERT_TRUE(kern.Dazu(1));
    EXPECT_EQ(kern.m_pFolge->m_nGleichzeitig, 4);
    ASSERT_TRUE(kern.Dazu(2));
    EXPECT_EQ(kern.m_pFolge->m_nGleichzeitig, 3);  // lowered
    ASSERT_TRUE(kern.Dazu(3));
    EXPECT_EQ(kern.m_pFolge->m_nGleichzeitig, 3);  // never raised
    EXPECT_FALSE(kern.Dazu(99));                   // no such lesson
    EXPECT_NE(u1.m_nZustand4 & CUnt::kZ4FolgeErster, 0);
    EXPECT_NE(u2.m_nZustand5 & CUnt::kZ5FolgeMitglied, 0);
    EXPECT_EQ(u3.m_pFolge, kern.m_pFolge);
    EXPECT_EQ(kern.ZellText(1, 1), "1");
    EXPECT_EQ(kern.ZellText(1, 3), "3");

    kern.m_pUnt = &u2;
    ASSERT_TRUE(kern.Wegnehmen());
    EXPECT_EQ(u2.m_nZustand5 & CUnt::kZ5FolgeMitglied, 0);
    EXPECT_EQ(u2.m_pFolge, nullptr);
    EXPECT_EQ(kern.m_pUnt, &u3);  // the lesson now at its place
    EXPECT_EQ(kern.m_pFolge->m_nGleichzeitig, 3);
    EXPECT_EQ(kern.m_pFolge->GetCount(), 2);
}

TEST_F(UFolgKernTest, FixedSubjectSequenceRefusesALessonOfAnotherOne)
{
    CUnt& u1 = NeuerUnt(1, 2, {m_Schule.k1a});
    NeuerUnt(2, 3, {m_Schule.k1a});
    NeueFolge("A", '3', {&u1});
    CUntFolg& b = NeueFolge("B", '3', {});
    CUFolgKern kern('3');
    kern.m_pFolge = &b;

    EXPECT_FALSE(kern.Dazu(1));  // "Dazu" keeps the rule too
    EXPECT_EQ(b.GetCount(), 0);
    ASSERT_EQ(m_Fragen.fragen.size(), 1U);
    EXPECT_NE(m_Fragen.fragen[0].text.find("fixen Unterrichtsfolgen"), std::string::npos);
    EXPECT_TRUE(kern.Dazu(2));
    EXPECT_EQ(kern.ZellText(2, 1), "3");  // the sum of the weekly hours
    EXPECT_TRUE(kern.IstSummenZelle(1));
}

TEST_F(UFolgKernTest, SimultaneousRefusalLeavesNoLessonAppended)
{
    CUnt& u1 = NeuerUnt(1, 2, {m_Schule.k1a});
    NeuerUnt(2, 2, {m_Schule.k1a});  // the same class
    NeuerUnt(3, 2, {m_Schule.k1b});
    CUntFolg& band = NeueFolge("Band", '2', {&u1});
    CUFolgKern kern('2');
    ASSERT_EQ(kern.m_pFolge, &band);

    EXPECT_FALSE(kern.Dazu(2));
    EXPECT_EQ(band.GetCount(), 1);
    EXPECT_TRUE(kern.Dazu(3));
    EXPECT_EQ(band.GetCount(), 2);
    EXPECT_EQ(band.m_apUnterrichte[1]->m_nNummer, 3);
}

TEST_F(UFolgKernTest, SimultaneousHoursTooFewAsksWithDetailAndChangesNothing)
{
    CUnt& u1 = NeuerUnt(1, 3, {m_Schule.k1a});
    CUntFolg& a = NeueFolge("A", '2', {&u1});
    a.m_nGleichzeitig = 2;
    CUntFolg& b = NeueFolge("B", '2', {&u1});
    b.m_nGleichzeitig = 2;
    CUFolgKern kern('2');
    kern.m_pFolge = &b;
    EXPECT_FALSE(kern.CheckStunden(u1));
    ASSERT_EQ(m_Fragen.fragen.size(), 1U);
    EXPECT_NE(m_Fragen.fragen[0].text.find("B: 2 Stunden\nA: 2 Stunden\nUnterricht 1: 3 Wochenstunden\n"),
              std::string::npos);
    b.m_nGleichzeitig = 1;
    EXPECT_TRUE(kern.CheckStunden(u1));
    EXPECT_EQ(b.GetCount(), 1);

    kern.m_pUnt = &u1;
    ASSERT_TRUE(kern.Wegnehmen());
    kern.UpdateStunden();
    EXPECT_EQ(b.m_nGleichzeitig, 0);
}

TEST_F(UFolgKernTest, RenameRules)
{
    NeueFolge("Alt", '3', {});
    CUntFolg& zwei = NeueFolge("Zwei", '1', {});
    zwei.m_nFlags1 |= CUntFolg::kGeloescht;  // deleted names count too
    CUFolgKern kern('3');
    DatenbankRecorder db;

    EXPECT_FALSE(kern.Umbenennen("Zwei"));
    EXPECT_EQ(Meldungen(), std::vector<int>{61301});
    EXPECT_EQ(kern.m_pFolge->m_strName, "Alt");

    testenv::Meldungen().Clear();
    EXPECT_TRUE(kern.Umbenennen("12"));
    EXPECT_EQ(Meldungen(), std::vector<int>{61300});
    EXPECT_EQ(kern.m_pFolge->m_strName, "G1");

    // A typed name cell: digits only give "G" + list position + 1.
    testenv::Meldungen().Clear();
    EXPECT_TRUE(kern.ZelleGeaendert(1, 0, "7", "G1"));
    EXPECT_EQ(kern.m_pFolge->m_strName, "G1");
    EXPECT_FALSE(kern.ZelleGeaendert(1, 0, "Zwei", "G1"));
    EXPECT_EQ(kern.m_pFolge->m_strName, "G1");
}

TEST_F(UFolgKernTest, NewNamesRunOutAtG999)
{
    for (int i = 1; i <= 999; ++i) NeueFolge("G" + std::to_string(i), '1', {});
    EXPECT_EQ(CUFolgKern::UFolgNeuerName(), "G999");
    TheDaten().m_apUntFolgen.erase(TheDaten().m_apUntFolgen.begin() + 4);
    EXPECT_EQ(CUFolgKern::UFolgNeuerName(), "G5");
}

TEST_F(UFolgKernTest, DeleteFlagsTheSequenceAndClearsEveryLessonFlag)
{
    CUnt& u1 = NeuerUnt(1, 2, {m_Schule.k1a});
    CUntFolg& a = NeueFolge("A", '3', {});
    NeueFolge("B", '3', {});
    CUFolgKern kern('3');
    ASSERT_TRUE(kern.Dazu(1));
    u1.m_nZustand4 |= CUFolgKern::kZ4FolgeWeitere;
    ASSERT_TRUE(kern.Loeschen());
    EXPECT_TRUE(a.IsGeloescht());
    EXPECT_EQ(u1.m_nZustand4 & (CUnt::kZ4FolgeErster | CUFolgKern::kZ4FolgeWeitere), 0);
    EXPECT_EQ(u1.m_pFolge, nullptr);
    EXPECT_EQ(TheDaten().m_apUntFolgen.size(), 2U);  // stays in the list
    ASSERT_EQ(kern.Folgen().size(), 1U);
    EXPECT_EQ(kern.m_pFolge->m_strName, "B");
}

TEST_F(UFolgKernTest, TypedLessonCellReplacesAndAppends)
{
    NeuerUnt(1, 2, {m_Schule.k1a});
    NeuerUnt(2, 2, {m_Schule.k1b});
    CUnt& u3 = NeuerUnt(3, 2, {m_Schule.k2a});
    NeueFolge("F", '1', {});
    CUFolgKern kern('1');
    ASSERT_TRUE(kern.ZelleGeaendert(1, 1, "1", ""));
    ASSERT_TRUE(kern.ZelleGeaendert(1, 2, "2", ""));
    ASSERT_TRUE(kern.ZelleGeaendert(1, 1, "3", "1"));  // replacement at the same place
    EXPECT_EQ(kern.ZellText(1, 1), "3");
    EXPECT_EQ(kern.ZellText(1, 2), "2");
    EXPECT_NE(u3.m_nZustand4 & CUnt::kZ4FolgeErster, 0);
    testenv::Meldungen().Clear();
    EXPECT_FALSE(kern.ZelleGeaendert(1, 3, "77", ""));
    EXPECT_EQ(Meldungen(), std::vector<int>{10018});
    ASSERT_TRUE(kern.ZelleGeaendert(1, 2, "", "2"));  // emptied cell removes
    EXPECT_EQ(kern.m_pFolge->GetCount(), 1);
}

TEST_F(UFolgKernTest, OrderingMovesTheSettingsListAndCopyGivesTabText)
{
    NeueFolge("W", '1', {});
    NeueFolge("C", '3', {});
    NeueFolge("A", '3', {});
    NeueFolge("B", '3', {});
    CUFolgKern kern('3');
    kern.SortiereFolgen(true);
    const auto& liste = TheDaten().m_apUntFolgen;
    EXPECT_EQ(liste[0]->m_strName, "W");  // other kinds keep their place before
    EXPECT_EQ(liste[1]->m_strName, "A");
    EXPECT_EQ(liste[3]->m_strName, "C");
    kern.VerschiebeFolge(0, 5);  // beyond the end: appended
    EXPECT_EQ(liste[3]->m_strName, "A");

    const std::string text = kern.KopiereUFolgen();
    EXPECT_EQ(text.substr(0, text.find('\r')), "Name\tBlock\tU-Nr\tU-Nr\tU-Nr\tU-Nr\tU-Nr");
    EXPECT_NE(text.find("\r\nB\t0\t"), std::string::npos);
}

}  // namespace
