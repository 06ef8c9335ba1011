// Editing a student's course choices: assigning, entering courses as
// alternatives, reserve courses or new lines, removing entries, and taking
// each step back with the window's undo stack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "courses/kurswahl_ops.h"
#include "model/periodenverw.h"
#include "model/untperioden.h"
#include "support/datenbankrecorder.h"
#include "model/undostapel.h"
#include "kurswahlschule.h"

namespace {

class KurswahlOpsTest : public KurswahlSchulTest {
protected:
    void SetUp() override
    {
        KurswahlSchulTest::SetUp();
        m_pS = &Student("s", m_Schule.k1a);
        m_Z.pStudent = m_pS;
        m_Z.apKurse = KursListe();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetPeriodenZahl(1);
        KurswahlSchulTest::TearDown();
    }
    // Per line: its course's number (0 none) and its alternatives' numbers.
    [[nodiscard]] std::vector<std::vector<int>> Zeilen() const
    {
        std::vector<std::vector<int>> zeilen;
        for (const auto& wal : m_pS->m_apWahlen) {
            std::vector<int> zeile{wal->m_pKurs != nullptr ? wal->m_pKurs->m_nNummer : 0};
            for (const CWalEintrag& e : wal->m_aEintraege) zeile.push_back(e.m_pKurs->m_nNummer);
            zeilen.push_back(zeile);
        }
        return zeilen;
    }
    static std::vector<int> Reserven(const CWal& wal)
    {
        std::vector<int> nummern;
        for (const CWalEintrag& e : wal.m_aUnterEintraege) nummern.push_back(e.m_pKurs->m_nNummer);
        return nummern;
    }
    static std::size_t AnzahlMeldungen() { return testenv::Meldungen().boxes.size(); }

    CStudent* m_pS = nullptr;
    CSkwZustand m_Z;
    CUndoStapel m_Undo;
};

TEST_F(KurswahlOpsTest, AssigningAnAlternativeReleasesTheOtherCourseAndUndoes)
{
    CWal& wal = Waehle(*m_pS, {{m_pKd1, m_pD1}, {m_pKm1, m_pM1}}, m_pKd1, m_pD1);
    m_Z.pZeile = &wal;
    m_Z.nAlternative = 1;
    ASSERT_TRUE(SkwAssignKurs(m_Z, m_Undo));
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{3, 1, 3}}));
    EXPECT_TRUE(Namen(*m_pKd1).empty());
    EXPECT_EQ(Namen(*m_pKm1), (std::vector<std::string>{"s"}));
    EXPECT_EQ(m_Z.nPending & kurswahlops::kHintZuordnung, kurswahlops::kHintZuordnung);

    m_Undo.UndoLast();
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{1, 1, 3}}));
    EXPECT_TRUE(Namen(*m_pKm1).empty());

    // Without a current alternative nothing happens.
    m_Z.nAlternative = -1;
    EXPECT_FALSE(SkwAssignKurs(m_Z, m_Undo));
    m_Z.nAlternative = 5;
    EXPECT_FALSE(SkwAssignKurs(m_Z, m_Undo));
}

TEST_F(KurswahlOpsTest, EnteringAlternatives)
{
    Waehle(*m_pS, {{m_pKd1, m_pD1}}, m_pKd1, m_pD1);
    CWal& offen = Waehle(*m_pS, {{m_pKd2, m_pD2}}, m_pKd2, m_pD2);

    // Another line's course is refused with a message and adds nothing.
    EXPECT_EQ(SkwAddKurseToWahl(m_Z, m_Undo, {&K(m_pKd1)}, &offen), 0);
    EXPECT_EQ(AnzahlMeldungen(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Student hat diesen Unterricht bereits gewählt"),
              std::string::npos);
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{1, 1}, {2, 2}}));

    // A line that is not fixed loses its course; the refused one is skipped.
    EXPECT_EQ(SkwAddKurseToWahl(m_Z, m_Undo, {&K(m_pKm1), &K(m_pKd1), &K(m_pKm2)}, &offen), 2);
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{1, 1}, {0, 2, 3, 4}}));
    EXPECT_TRUE(Namen(*m_pKd2).empty());
    m_Undo.UndoLast();
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{1, 1}, {2, 2}}));
    EXPECT_EQ(Namen(*m_pKd2), (std::vector<std::string>{"s"}));

    // A fixed line keeps its course.
    offen.m_nFlags |= CWal::kNurKurs;
    EXPECT_EQ(SkwAddKurseToWahl(m_Z, m_Undo, {&K(m_pKm1)}, &offen), 1);
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{1, 1}, {2, 2, 3}}));

    // Without a line a new one is appended and becomes current; undo removes it.
    EXPECT_EQ(SkwAddKurseToWahl(m_Z, m_Undo, {&K(m_pKe1)}, nullptr), 1);
    EXPECT_EQ(Zeilen().back(), (std::vector<int>{0, 14}));
    EXPECT_EQ(m_Z.pZeile, m_pS->m_apWahlen.back().get());
    m_Undo.UndoLast();
    EXPECT_EQ(m_pS->m_apWahlen.size(), 2U);
}

TEST_F(KurswahlOpsTest, ReserveCoursesStartWithTheOwnCourseAndStopAtFour)
{
    CWal& wal = Waehle(*m_pS, {{m_pKd1, m_pD1}}, m_pKd1, m_pD1);
    m_Z.bReserve = true;
    EXPECT_EQ(SkwAddKurseToWahl(m_Z, m_Undo, {&K(m_pKd2), &K(m_pKm1)}, &wal), 2);
    EXPECT_EQ(Reserven(wal), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(wal.m_pKurs, m_pKd1);  // reserves leave the course alone

    // The fourth entry is taken, a fifth is not; one already there is skipped.
    EXPECT_EQ(SkwAddKurseToWahl(m_Z, m_Undo, {&K(m_pKm1), &K(m_pKm2), &K(m_pKe1)}, &wal), 1);
    EXPECT_EQ(Reserven(wal), (std::vector<int>{1, 2, 3, 4}));

    // Removing reserves: a line left with one entry loses the list.
    EXPECT_EQ(SkwRemoveEintraege(m_Z, m_Undo, {{0, 3}, {0, 2}}), 2);
    EXPECT_EQ(Reserven(wal), (std::vector<int>{1, 2}));
    EXPECT_EQ(SkwRemoveEintraege(m_Z, m_Undo, {{0, 1}}), 1);
    EXPECT_TRUE(wal.m_aUnterEintraege.empty());

    // A new line in reserve mode takes the first course as its alternative.
    EXPECT_EQ(SkwAddKurseToWahl(m_Z, m_Undo, {&K(m_pKm2), &K(m_pKe1)}, nullptr), 2);
    EXPECT_EQ(Zeilen().back(), (std::vector<int>{0, 4}));
    EXPECT_EQ(Reserven(*m_pS->m_apWahlen.back()), (std::vector<int>{4, 14}));
}

TEST_F(KurswahlOpsTest, RemovingTheLastAlternativeDeletesTheLineAndUndoRestoresIt)
{
    Waehle(*m_pS, {{m_pKd1, m_pD1}, {m_pKm1, m_pM1}}, m_pKd1, m_pD1);
    Waehle(*m_pS, {{m_pKd2, m_pD2}}, m_pKd2, m_pD2);
    const auto vorher = Zeilen();

    // Columns of one row right to left, then the next row up.
    EXPECT_EQ(SkwRemoveEintraege(m_Z, m_Undo, {{0, 0}, {1, 0}, {0, 1}}), 3);
    EXPECT_TRUE(m_pS->m_apWahlen.empty());
    EXPECT_TRUE(Namen(*m_pKd1).empty());
    EXPECT_TRUE(Namen(*m_pKd2).empty());

    m_Undo.UndoLast();
    EXPECT_EQ(Zeilen(), vorher);
    EXPECT_EQ(Namen(*m_pKd1), (std::vector<std::string>{"s"}));
    EXPECT_EQ(Namen(*m_pKd2), (std::vector<std::string>{"s"}));

    // Cells outside the lines are left alone.
    EXPECT_EQ(SkwRemoveEintraege(m_Z, m_Undo, {{5, 0}, {0, 7}, {-1, 0}}), 0);
    EXPECT_EQ(Zeilen(), vorher);
}

TEST_F(KurswahlOpsTest, CoursesAsNewLines)
{
    Waehle(*m_pS, {{m_pKd1, m_pD1}}, m_pKd1, m_pD1);
    EXPECT_EQ(SkwAddKurseAsWahlen(m_Z, m_Undo, {&K(m_pKd1), &K(m_pKm1), &K(m_pKe1)}), 2);
    EXPECT_EQ(AnzahlMeldungen(), 1U);
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{1, 1}, {0, 3}, {0, 14}}));
    EXPECT_EQ(m_Z.pZeile, m_pS->m_apWahlen.back().get());
    m_Undo.UndoLast();
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{1, 1}}));
}

TEST_F(KurswahlOpsTest, DeletingAllChoicesAsksFirstAndCannotBeUndone)
{
    DatenbankRecorder db;
    CStudent& t = Student("t", m_Schule.k1b);
    Waehle(*m_pS, {{m_pKd1, m_pD1}}, m_pKd1, m_pD1);
    Waehle(t, {{m_pKd2, m_pD2}});

    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(SkwDeleteAlleWahlen(m_Undo, nullptr), -1);
    EXPECT_EQ(m_pS->m_apWahlen.size(), 1U);
    EXPECT_TRUE(db.aktionen.empty());
    ASSERT_EQ(AnzahlMeldungen(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("werden gelöscht!\nKurswahlen löschen ?"), std::string::npos);

    // Only the class chosen; then everyone.
    testenv::Meldungen().antwort = IDOK;
    EXPECT_EQ(SkwDeleteAlleWahlen(m_Undo, m_Schule.k1b), 1);
    EXPECT_EQ(m_pS->m_apWahlen.size(), 1U);
    EXPECT_TRUE(t.m_apWahlen.empty());
    EXPECT_EQ(SkwDeleteAlleWahlen(m_Undo, nullptr), 2);
    EXPECT_TRUE(m_pS->m_apWahlen.empty());
    EXPECT_TRUE(Namen(*m_pKd1).empty());
    EXPECT_EQ(db.aktionen.front(), "begin 30/0");
    m_Undo.UndoLast();
    EXPECT_TRUE(m_pS->m_apWahlen.empty());
}

TEST_F(KurswahlOpsTest, CopyingIntoPeriodsReplacesTheTargetPeriodsLines)
{
    SetPeriodenZahl(2);
    ThePeriodenVerw().CreateTables();
    CUnt* d1Spaeter = GetUntPer(m_pKd1->m_nNummer, 1);
    ASSERT_NE(d1Spaeter, nullptr);
    ASSERT_NE(d1Spaeter, m_pKd1);
    Waehle(*m_pS, {{m_pKd1, m_pD1}, {m_pKm1, m_pM1}}, m_pKd1, m_pD1);
    const auto inPeriode = [this](int periode) {
        return std::count_if(m_pS->m_apWahlenPerioden.begin(), m_pS->m_apWahlenPerioden.end(),
                             [periode](const auto& wal) { return wal->m_nPeriode == periode; });
    };
    const int eigene = m_pS->m_apWahlen.front()->m_nPeriode;
    const int andere = eigene == 1 ? 0 : 1;
    DatenbankRecorder db;

    for (int mal = 0; mal < 2; ++mal) {
        EXPECT_EQ(SkwKopiereInPerioden(*m_pS, {andere, eigene}), 1);
        EXPECT_EQ(inPeriode(andere), 1);  // repeated: still one line
        EXPECT_EQ(inPeriode(eigene), 1);
    }
    const CWal& kopie = **std::find_if(m_pS->m_apWahlenPerioden.begin(), m_pS->m_apWahlenPerioden.end(),
                                       [andere](const auto& wal) { return wal->m_nPeriode == andere; });
    EXPECT_EQ(kopie.m_pKurs, GetUntPer(m_pKd1->m_nNummer, andere));
    ASSERT_TRUE(kopie.m_pKurs->HasSchueler());
    EXPECT_EQ(Liste(*kopie.m_pKurs), (std::vector<CStudent*>{m_pS}));
    EXPECT_EQ(db.aktionen.front(), "begin 31/0");
}

TEST_F(KurswahlOpsTest, PastingTakesTheOtherStudentsLinesWithoutWhatIsChosenAlready)
{
    CStudent& t = Student("t", m_Schule.k1a);
    Waehle(t, {{m_pKd1, m_pD1}, {m_pKm1, m_pM1}}, m_pKd1, m_pD1);
    Waehle(t, {{m_pKd2, m_pD2}});
    Waehle(t, {{m_pKe1, m_pE1}});
    Waehle(*m_pS, {{m_pKd2, m_pD2}}, m_pKd2, m_pD2);
    Waehle(*m_pS, {{m_pKd1, m_pD1}});

    EXPECT_EQ(SkwPasteWahlen(m_Z, m_Undo, t), 2);
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{2, 2}, {0, 1}, {0, 3}, {0, 14}}));
    ASSERT_EQ(AnzahlMeldungen(), 2U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Der Kurs D1 gehört bereits zu einer Alternativwahl von Student s."),
              std::string::npos);
    m_Undo.UndoLast();
    EXPECT_EQ(Zeilen(), (std::vector<std::vector<int>>{{2, 2}, {0, 1}}));
}

TEST_F(KurswahlOpsTest, ExtendingAllEqualLines)
{
    CStudent& t = Student("t", m_Schule.k1a);
    CStudent& u = Student("u", m_Schule.k1a);
    CStudent& v = Student("v", m_Schule.k1a);
    CWal& eigene = Waehle(*m_pS, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}});
    Waehle(t, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}});
    Waehle(u, {{m_pKd1, m_pD1}, {m_pKd2, m_pD2}});
    Waehle(u, {{m_pKm1, m_pM1}});  // names the course already
    Waehle(v, {{m_pKd1, m_pD1}});  // not equal
    m_Z.pZeile = &eigene;

    EXPECT_EQ(SkwExtendAllWahlen(m_Z, m_Undo, {&K(m_pKm1)}, nullptr), 2);
    EXPECT_EQ(eigene.m_aEintraege.size(), 3U);
    EXPECT_EQ(t.m_apWahlen.front()->m_aEintraege.size(), 3U);
    EXPECT_EQ(u.m_apWahlen.front()->m_aEintraege.size(), 2U);
    EXPECT_EQ(v.m_apWahlen.front()->m_aEintraege.size(), 1U);
    ASSERT_EQ(AnzahlMeldungen(), 2U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Die Kurswahl wurde nicht erweitert.\nDer Kurs M1"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Bei 2 Studenten wurden die Schülerwahlen um die Kurse M1 erweitert."),
              std::string::npos);
    m_Undo.UndoLast();
    EXPECT_EQ(eigene.m_aEintraege.size(), 2U);
    EXPECT_EQ(t.m_apWahlen.front()->m_aEintraege.size(), 2U);
}

}  // namespace
