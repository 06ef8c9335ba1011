// The rules of the teaching-qualification page headless: the grade range
// as typed and shown, the columns by country, new entries with their
// statistics keys, appending, inserting and removing entries through the
// database check and queue, deleting all teachers' entries, and the
// teacher's qualification kinds.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/land.h"
#include "document/hdoc.h"
#include "input/lbefregeln.h"
#include "model/bundesland.h"
#include "model/klammerfeld.h"
#include "model/lbef.h"
#include "model/le.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"

namespace {

std::vector<std::string> Namen(const CLe& le)
{
    std::vector<std::string> namen;
    for (const CLbef& lbef : le.m_aLbef) namen.push_back(lbef.m_strFach);
    return namen;
}

class LbefRegelnTest : public SchulTest {
protected:
    void TearDown() override
    {
        SetLandKz("");
        SetBundeslandKz("");
        SchulTest::TearDown();
    }
    void Fuelle(CLe& le, std::initializer_list<const char*> namen)
    {
        le.m_aLbef.clear();
        for (const char* name : namen) le.m_aLbef.push_back(LbefNeu(le, name, false));
    }

    CHDoc m_Doc;
};

TEST(LbefStufen, TypedRangesAndTheirText)
{
    struct Fall {
        const char* eingabe;
        int von, bis;
        const char* text;
    };
    const Fall faelle[] = {{"5-7", 5, 7, "5,7"}, {"5,7", 5, 7, "5,7"}, {"5 7", 5, 7, "5,7"}, {"8", 8, 8, "8,8"},
                           {"7,5", 7, 7, "7,7"}, {"0", 0, 0, "0,0"},   {"255,255", 255, 255, "255,255"}};
    for (const Fall& fall : faelle) {
        CLbef lbef;
        lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
        LbefStufenSetzen(lbef, fall.eingabe);
        EXPECT_EQ(lbef.m_nVon, fall.von) << fall.eingabe;
        EXPECT_EQ(lbef.m_nBis, fall.bis) << fall.eingabe;
        EXPECT_EQ(LbefStufenText(lbef), fall.text) << fall.eingabe;
    }
    // An emptied cell: no restriction, shown empty.
    CLbef lbef;
    LbefStufenSetzen(lbef, "5,7");
    LbefStufenSetzen(lbef, "  ");
    EXPECT_EQ(lbef.m_nFlags & (CLbef::kVonLeer | CLbef::kBisLeer), CLbef::kVonLeer | CLbef::kBisLeer);
    EXPECT_EQ(lbef.m_nVon, 0);
    EXPECT_EQ(LbefStufenText(lbef), "");
}

TEST_F(LbefRegelnTest, StatisticsColumnsOnlyInBadenWuerttemberg)
{
    const std::tuple<const char*, const char*, bool> faelle[] = {
        {"DE", "BAWU", true}, {"DE", "BAYE", false}, {"AT", "BAWU", false}, {"", "", false}};
    for (const auto& [land, bundesland, statistik] : faelle) {
        SetLandKz(land);
        SetBundeslandKz(bundesland);
        EXPECT_EQ(LbefMitStatistik(), statistik) << land << bundesland;
        EXPECT_EQ(LbefSpalten(LbefMitStatistik()).size(), statistik ? 6U : 3U);
    }
    EXPECT_EQ(LbefSpalten(true)[5].feld, 486);
    EXPECT_TRUE(LbefSpalten(false)[2].rechnet);
}

TEST_F(LbefRegelnTest, ANewEntryTakesTheSubjectsTeachingSubjectAndTheOnlyKind)
{
    SetLandKz("DE");
    SetBundeslandKz("BAWU");
    CLe& le = *m_Schule.hugo;
    m_Schule.ma->m_strFremddaten.clear();
    SetKlammerFeld(m_Schule.ma->m_strFremddaten, 1, "4711");
    le.m_strFremddaten.clear();
    WriteStatPaare(le, {{5000000000LL, 33}});
    const CLbef neu = LbefNeu(le, "MA", true);
    EXPECT_EQ(neu.m_strFach, "MA");
    EXPECT_EQ(LbefStufenText(neu), "");
    EXPECT_EQ(GetKlammerFeld(neu.m_strText, 1), "4711");
    EXPECT_EQ(GetKlammerFeld(neu.m_strText, 3), "33");
    // Two kinds: the kind stays open; no subject of the name: no teaching subject.
    WriteStatPaare(le, {{1, 33}, {2, 34}});
    const CLbef gruppe = LbefNeu(le, "Naturwiss", true);
    EXPECT_EQ(GetKlammerFeld(gruppe.m_strText, 1), "");
    EXPECT_EQ(GetKlammerFeld(gruppe.m_strText, 3), "");
    // Without statistics the text stays empty.
    EXPECT_EQ(LbefNeu(le, "MA", false).m_strText, "");
}

TEST_F(LbefRegelnTest, EntriesAreAddedInsertedAndRemovedThroughTheDatabaseQueue)
{
    DatenbankRecorder db;
    CLe& le = *m_Schule.hugo;
    Fuelle(le, {"A", "B", "C", "D", "E"});
    ASSERT_TRUE(LbefAnhaengen(le, LbefNeu(le, "F", false)));
    EXPECT_TRUE(m_Doc.IsModified());
    // Three subjects dropped on row 2 come before entry 2 in their order.
    const std::vector<std::string> gezogen = {"X", "Y", "Z"};
    ASSERT_TRUE(LbefEinfuegen(le, 1, gezogen));
    EXPECT_EQ(Namen(le), (std::vector<std::string>{"A", "X", "Y", "Z", "B", "C", "D", "E", "F"}));
    // Beyond the end they are appended.
    ASSERT_TRUE(LbefEinfuegen(le, 99, std::vector<std::string>{"Q"}));
    EXPECT_EQ(le.m_aLbef.back().m_strFach, "Q");
    EXPECT_EQ(le.m_aLbef.back().m_nFlags, CLbef::kVonLeer | CLbef::kBisLeer);
    // Rows 2..4 selected: entries 2, 3 and 4 go.
    EXPECT_EQ(LbefEntfernen(le, 1, 3), 3);
    EXPECT_EQ(Namen(le), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "Q"}));
    // A range running past the end removes what is there.
    EXPECT_EQ(LbefEntfernen(le, 6, 5), 1);
    EXPECT_EQ(LbefEntfernen(le, 6, 1), 0);
}

TEST_F(LbefRegelnTest, ARefusedEditCheckChangesNothing)
{
    DatenbankRecorder db;
    db.darf = 0;
    CLe& le = *m_Schule.hugo;
    Fuelle(le, {"A", "B"});
    EXPECT_FALSE(LbefAnhaengen(le, LbefNeu(le, "C", false)));
    EXPECT_FALSE(LbefEinfuegen(le, 0, std::vector<std::string>{"X"}));
    EXPECT_EQ(LbefEntfernen(le, 0, 2), 0);
    EXPECT_EQ(AlleLbefLoeschen(), 0);
    EXPECT_EQ(Namen(le), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(db.auftraege.empty());
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(LbefRegelnTest, DeletingAllQualificationsEmptiesEveryTeacherAndMarksTheDocument)
{
    DatenbankRecorder db;
    Fuelle(*m_Schule.hugo, {"A", "B"});
    Fuelle(*m_Schule.maier, {"C"});
    m_Schule.schmidt->m_aLbef.clear();
    EXPECT_EQ(AlleLbefLoeschen(), 3);
    for (const CLe* le : {m_Schule.hugo, m_Schule.maier}) EXPECT_TRUE(le->m_aLbef.empty());
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(LbefRegelnTest, QualificationKindsKeepTheirFirstNumberAndSkipRepeatedKeys)
{
    const std::vector<CLbefArtZeile> zeilen = {
        {"33", 5000000000LL}, {"", 7}, {"34", 0}, {"33", 1}, {"", 0}};
    EXPECT_EQ(LbefArtPaare(zeilen), (CStatPaarListe{{5000000000LL, 33}, {0, 34}}));
    EXPECT_TRUE(LbefArtVergeben(zeilen, 2, "33"));
    EXPECT_FALSE(LbefArtVergeben(zeilen, 2, "34"));
    EXPECT_FALSE(LbefArtVergeben(zeilen, 1, ""));
    // The teacher's pairs, changed on a page.
    DatenbankRecorder db;
    CLe& le = *m_Schule.hugo;
    le.m_nFlags1 = 0;
    LbefArtenSpeichern(le, zeilen, true);
    CStatPaarListe paare;
    ASSERT_EQ(ReadStatPaare(le, paare), 2);
    EXPECT_EQ(paare.front().erstes, 5000000000LL);
    EXPECT_NE(le.m_nFlags1 & CElement::kGeaendert, 0);
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST(LbefCombo, ListsOfKeysAndTexts)
{
    const std::vector<CEStatEintrag> liste = {{5, "Lehramt"}, {6000000000LL, "Diplom"}};
    EXPECT_EQ(LbefComboText(liste), "#5;Lehramt|#6000000000;Diplom");
    EXPECT_EQ(LbefArtCombo(liste), "#5;Lehramt|#6000000000;Diplom");
    EXPECT_EQ(LbefArtCombo({}), "#0; ");
    EXPECT_EQ(LbefComboText({}), "");
}

}  // namespace
