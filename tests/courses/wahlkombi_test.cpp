// The combinations dialog's rules: which combinations a student has, what a
// cell shows in which colour, which cells are clash partners, and applying
// a combination to the student's lines.
#include <gtest/gtest.h>

#include <set>

#include "courses/wahlkombi.h"
#include "kurswahlschule.h"

namespace {

class WahlKombiTest : public KurswahlSchulTest {
protected:
    static std::string Faecher(const CWahlKombination& kombination)
    {
        std::string text;
        for (const CWalEintrag& e : kombination) text += (e.m_pFa != nullptr ? e.m_pFa->m_strName : "-") + " ";
        return text;
    }
};

TEST_F(WahlKombiTest, TwoLinesOfTwoFreeAlternativesGiveFourAndAFixedLineKeepsItsCourse)
{
    CStudent& s = Student("s", m_Schule.k1a);
    Waehle(s, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}}, m_pKd1, m_pD1);
    Waehle(s, {{m_pKm1, m_pM1}, {m_pKm2, m_pM2}});
    std::vector<CWahlKombination> kombinationen{CWahlKombination{}};  // replaced
    EXPECT_EQ(FindWahlKombinationen(s, kombinationen), 4);
    std::set<std::string> namen;
    for (const CWahlKombination& k : kombinationen) namen.insert(Faecher(k));
    EXPECT_EQ(namen, (std::set<std::string>{"D1 M1 ", "D1 M2 ", "D2 M1 ", "D2 M2 "}));
    EXPECT_EQ(s.m_apWahlen[0]->m_pKurs, m_pKd1);  // the lines are left as they were
    EXPECT_EQ(s.m_apWahlen[1]->m_pKurs, nullptr);

    s.m_apWahlen[0]->m_nFlags |= CWal::kNurKurs;
    EXPECT_EQ(FindWahlKombinationen(s, kombinationen), 2);
    for (const CWahlKombination& k : kombinationen) EXPECT_EQ(k[0].m_pKurs, m_pKd1) << Faecher(k);
}

TEST_F(WahlKombiTest, NoLinesGiveOneEmptyCombinationAndCollidingLinesNone)
{
    CStudent& s = Student("s", m_Schule.k1a);
    std::vector<CWahlKombination> kombinationen;
    EXPECT_EQ(FindWahlKombinationen(s, kombinationen), 1);
    ASSERT_EQ(kombinationen.size(), 1U);
    EXPECT_TRUE(kombinationen[0].empty());

    // Both lines can only take the same course.
    Waehle(s, {{m_pKd1, m_pD1}});
    Waehle(s, {{m_pKd1, m_pD1}});
    EXPECT_EQ(FindWahlKombinationen(s, kombinationen), 0);
    EXPECT_TRUE(kombinationen.empty());
}

TEST_F(WahlKombiTest, ACellCountsTheStudentWhoWouldJoinAndIsColouredByClashAndChange)
{
    CStudent& s = Student("s", m_Schule.k1a);
    CWal& zeile = Waehle(s, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}}, m_pKd1, m_pD1);
    Waehle(Student("t", m_Schule.k1a), {{m_pKd2, m_pD2}}, m_pKd2, m_pD2);

    const CWalEintrag& eigener = zeile.m_aEintraege[0];
    CWalEintrag anderer = zeile.m_aEintraege[1];
    struct Fall {
        const CWalEintrag* eintrag;
        const char* text;
        WahlKombiFarbe farbe;
    };
    CWalEintrag kollidiert = anderer;
    kollidiert.m_aWerte = {3};
    CWalEintrag gleicheLektion = eigener;  // the assigned lesson under another subject
    gleicheLektion.m_pFa = m_pD2;
    for (const Fall& fall : {Fall{&eigener, "D1 (1)", WahlKombiFarbe::Standard},
                             Fall{&anderer, "D2 (2)", WahlKombiFarbe::Wechsel},
                             Fall{&kollidiert, "D2 (2)", WahlKombiFarbe::Kollision},
                             Fall{&gleicheLektion, "D2 (1)", WahlKombiFarbe::Standard}}) {
        const CWahlKombiZelle zelle = WahlKombiZelle(zeile, *fall.eintrag);
        EXPECT_EQ(zelle.m_strText, fall.text) << fall.text;
        EXPECT_EQ(zelle.m_eFarbe, fall.farbe) << fall.text;
    }
}

TEST_F(WahlKombiTest, ClashPartnersAreTheOtherLinesWhoseLessonIsListed)
{
    CWahlKombination k(3);
    k[0].m_pKurs = m_pKd1;
    k[1].m_pKurs = m_pKm1;
    k[2].m_pKurs = m_pKm2;
    k[0].m_aWerte = {3, 4, 99};
    EXPECT_EQ(WahlKombiPartner(k, 0), (std::vector<int>{1, 2}));
    EXPECT_TRUE(WahlKombiPartner(k, 1).empty());
    EXPECT_TRUE(WahlKombiPartner(k, 3).empty());
    EXPECT_TRUE(WahlKombiPartner(k, -1).empty());
}

TEST_F(WahlKombiTest, ApplyingReleasesEveryLineAndGivesEachLineItsOwnEntry)
{
    CStudent& s = Student("s", m_Schule.k1a);
    // Both lines offer D1; the combination gives it to the second line.
    Waehle(s, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}}, m_pKd1, m_pD1);
    Waehle(s, {{m_pKd1, m_pD1}, {m_pKm1, m_pM1}}, m_pKm1, m_pM1);
    const std::vector<std::shared_ptr<CWal>> zeilen = s.m_apWahlen;
    CWahlKombination k{zeilen[0]->m_aEintraege[1], zeilen[1]->m_aEintraege[0]};

    EXPECT_TRUE(WahlKombinationZuordnen(s, zeilen, k));
    EXPECT_EQ(zeilen[0]->m_pKurs, m_pKd2);
    EXPECT_EQ(zeilen[0]->m_pFa, m_pD2);
    EXPECT_EQ(zeilen[1]->m_pKurs, m_pKd1);
    EXPECT_EQ(Namen(*m_pKd1), (std::vector<std::string>{"s"}));
    EXPECT_TRUE(Namen(*m_pKm1).empty());

    // An unchanged line is released and assigned again.
    EXPECT_TRUE(WahlKombinationZuordnen(s, zeilen, k));
    EXPECT_EQ(zeilen[1]->m_pKurs, m_pKd1);
    EXPECT_EQ(Namen(*m_pKd1), (std::vector<std::string>{"s"}));

    // Lines changed since: nothing happens.
    Waehle(s, {{m_pKm2, m_pM2}});
    EXPECT_FALSE(WahlKombinationZuordnen(s, s.m_apWahlen, k));
    EXPECT_FALSE(WahlKombinationZuordnen(s, zeilen, CWahlKombination(1)));
    EXPECT_EQ(zeilen[0]->m_pKurs, m_pKd2);
}

}  // namespace
