// The course pane's rules: the courses listed for a student, a row's texts
// and the fit of a course in the current line.
#include <gtest/gtest.h>

#include "courses/kurswahl_kurse.h"
#include "model/undostapel.h"
#include "kurswahlschule.h"

namespace {

class KurswahlKurseTest : public KurswahlSchulTest {
protected:
    void SetUp() override
    {
        KurswahlSchulTest::SetUp();
        GleicheTeilung();
        m_apKurse = KursListe();
    }
    static std::vector<std::string> Faecher(const std::vector<CKurs*>& kurse)
    {
        std::vector<std::string> namen;
        for (const CKurs* k : kurse) namen.push_back(k->GetFachName());
        return namen;
    }
    std::vector<CKurs*> m_apKurse;
};

TEST_F(KurswahlKurseTest, CoursesTheLinesNameAreLeftOutAndComeBackWhenRemoved)
{
    std::vector<CKurs*> liste;
    EXPECT_EQ(KurswahlKurseFuellen(m_apKurse, nullptr, liste), 0);
    EXPECT_EQ(Faecher(liste), (std::vector<std::string>{"D1", "D2", "M1", "M2", "E1"}));

    CStudent& s = Student("s", m_Schule.k1a);
    CWal& zeile = Waehle(s, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}}, m_pKd2, m_pD2);
    EXPECT_EQ(KurswahlKurseFuellen(m_apKurse, &s, liste), 2);
    EXPECT_EQ(Faecher(liste), (std::vector<std::string>{"M1", "M2", "E1"}));

    zeile.RemoveAlternative(m_pKd1, m_pD1, nullptr);
    EXPECT_EQ(KurswahlKurseFuellen(m_apKurse, &s, liste), 1);
    EXPECT_EQ(Faecher(liste), (std::vector<std::string>{"D1", "M1", "M2", "E1"}));
}

TEST_F(KurswahlKurseTest, FillingAssignsALinesSingleAlternativeWhenItFits)
{
    CStudent& s = Student("s", m_Schule.k1a);
    CWal& einzig = Waehle(s, {{m_pKd1, m_pD1}});
    CWal& kollidiert = Waehle(s, {{m_pKm1, m_pM1}});  // same division mark as D2
    Waehle(s, {{m_pKd2, m_pD2}}, m_pKd2, m_pD2);
    std::vector<CKurs*> liste;
    KurswahlKurseFuellen(m_apKurse, &s, liste);
    EXPECT_EQ(einzig.m_pKurs, m_pKd1);
    EXPECT_EQ(kollidiert.m_pKurs, nullptr);
    EXPECT_EQ(Faecher(liste), (std::vector<std::string>{"M2", "E1"}));
}

TEST_F(KurswahlKurseTest, ARowShowsTheCourseAndAFitIsTestedAgainstTheOtherLines)
{
    CStudent& s = Student("s", m_Schule.k1a);
    CWal& erste = Waehle(s, {{m_pKd2, m_pD2}}, m_pKd2, m_pD2);
    CWal& zweite = Waehle(s, {{m_pKd1, m_pD1}});
    EXPECT_EQ(KurswahlKursZeile(K(m_pKd2)), (CKurswahlKursZeile{"D2", "1", "", "2", "1", K(m_pKd2).m_strName}));
    EXPECT_EQ(KurswahlKursZeile(K(m_pKd1))[2], m_Schule.hugo->m_strName);
    EXPECT_EQ(KurswahlKursKoepfe(), (CKurswahlKursZeile{"Fa.", "Studt", "Le.", "Unt.", "Wst", "Kla."}));

    struct Fall {
        const CWal* zeile;
        const CUnt* kurs;
        bool passt;
    };
    for (const Fall& fall : {Fall{&zweite, m_pKm1, false},  // division mark of the first line
                             Fall{&erste, m_pKm1, true},    // in place of the first line's course
                             Fall{&zweite, m_pKd1, true}, Fall{nullptr, m_pKd2, false},
                             Fall{nullptr, m_pKd1, true}}) {
        EXPECT_EQ(KursPasstInWahl(s, fall.zeile, K(fall.kurs)), fall.passt)
            << (fall.zeile == &erste ? 1 : fall.zeile == &zweite ? 2 : 0) << "/" << fall.kurs->m_nNummer;
    }
}

TEST_F(KurswahlKurseTest, ReleasingKeepsTheCourseOfALineWithASingleAlternative)
{
    CStudent& s = Student("s", m_Schule.k1a);
    CWal& einzig = Waehle(s, {{m_pKd1, m_pD1}}, m_pKd1, m_pD1);
    CWal& zwei = Waehle(s, {{m_pKd2, m_pD2}, {m_pKm1, m_pM1}}, m_pKd2, m_pD2);
    CWal& offen = Waehle(s, {{m_pKm1, m_pM1}, {m_pKd1, m_pD1}});
    CUndoStapel undo;
    undo.BeginStep();

    EXPECT_EQ(KurswahlZeilenFreigeben(s, {&einzig}, &undo), 0);
    EXPECT_EQ(einzig.m_pKurs, m_pKd1);
    EXPECT_EQ(Namen(*m_pKd1), (std::vector<std::string>{"s"}));
    EXPECT_TRUE(undo.IsEmpty());

    EXPECT_EQ(KurswahlZeilenFreigeben(s, {&einzig, &zwei, &offen}, &undo), 1);
    EXPECT_EQ(einzig.m_pKurs, m_pKd1);
    EXPECT_EQ(zwei.m_pKurs, nullptr);
    EXPECT_TRUE(Namen(*m_pKd2).empty());
    ASSERT_EQ(s.m_apWahlen.size(), 3U);  // the line stays

    undo.UndoLast();
    EXPECT_EQ(zwei.m_pKurs, m_pKd2);
    EXPECT_EQ(Namen(*m_pKd2), (std::vector<std::string>{"s"}));
}

}  // namespace
