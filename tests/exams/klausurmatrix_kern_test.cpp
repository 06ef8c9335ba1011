// The exam matrix's figures, the exam built from it, the courses that may
// join it and the candidate slots of a week.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "exams/klausurmatrix_kern.h"
#include "model/kurs.h"
#include "model/student.h"
#include "klausurwahl.h"
#include "support/fixture.h"
#include "support/stundeneintrag.h"
#include "support/testenv.h"
#include "../model/studentschule.h"
#include "support/datenbankrecorder.h"

namespace {

using klausurwahl::Waehlt;
using studentschule::NeuerStudent;

// Every period of the day holds the same entries.
class MatrixStundenFake final : public IKlausurDienste {
public:
    void KlausurEntfernen(int) override {}
    void KlausurNummerAendern(int, int, int, int, int, const CFa*) override {}
    void EntfallAnlegen(int, int, CUnt*, CLe*) override {}
    void SammleStundenEintraege(int, int stunde, std::vector<CStundenEintrag>& liste) override
    {
        if (stunde == m_nStunde) liste.insert(liste.end(), eintraege.begin(), eintraege.end());
    }
    int m_nStunde = 0;
    std::vector<CStundenEintrag> eintraege;
};

class KlausurMatrixKernTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Montag = testenv::Datum(20241007).GetTag();
        CUnt& de = m_Kurse.Neu(1, 3, m_Schule.de, {m_Schule.k1a});
        CUnt& ma = m_Kurse.Neu(2, 3, m_Schule.ma, {m_Schule.k1a});
        CUnt& sp = m_Kurse.Neu(3, 2, m_Schule.sp, {m_Schule.k1a});
        m_De = std::make_unique<CKurs>(&de, m_Schule.de);
        m_Ma = std::make_unique<CKurs>(&ma, m_Schule.ma);
        m_Sp = std::make_unique<CKurs>(&sp, m_Schule.sp);
        eva = NeuerStudent("Eva", m_Schule.k1a);
        udo = NeuerStudent("Udo", m_Schule.k1a);
        ina = NeuerStudent("Ina", m_Schule.k1a);
        // Eva writes German and maths, Udo writes German only and takes
        // maths without writing, Ina writes sports.
        Waehlt(*eva, de, m_Schule.de, "S");
        Waehlt(*eva, ma, m_Schule.ma, "S");
        Waehlt(*udo, de, m_Schule.de, "S");
        Waehlt(*udo, ma, m_Schule.ma, "m");
        Waehlt(*ina, sp, m_Schule.sp, "S");
        m_Filter.strStatistik = "S";
    }
    void TearDown() override
    {
        SetKlausurDienste(nullptr);
        TheKlausurListe().DeleteAll();
        SchulTest::TearDown();
    }

    studentschule::Kurse m_Kurse;
    std::unique_ptr<CKurs> m_De, m_Ma, m_Sp;
    CStudent* eva = nullptr;
    CStudent* udo = nullptr;
    CStudent* ina = nullptr;
    CKlausurMatrixFilter m_Filter;
    int m_Montag = 0;
};

TEST_F(KlausurMatrixKernTest, FiguresPerCourseSumAndDistinct)
{
    const CKlausurMatrixErgebnis e = BerechneKlausurMatrix({m_De.get(), m_Ma.get(), m_Sp.get()}, m_Filter);
    ASSERT_EQ(e.aSpalten.size(), 3U);
    struct Fall { int klausur, rest, gesamt, kollisionen; };
    const Fall erwartet[] = {{2, 0, 2, 1}, {1, 1, 2, 1}, {1, 0, 1, 0}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(e.aSpalten[k].zahlen.nKlausur, erwartet[k].klausur);
        EXPECT_EQ(e.aSpalten[k].zahlen.nRest, erwartet[k].rest);
        EXPECT_EQ(e.aSpalten[k].zahlen.nGesamt, erwartet[k].gesamt);
        EXPECT_EQ(e.aSpalten[k].zahlen.nKollisionen, erwartet[k].kollisionen);
    }
    EXPECT_EQ(e.aSpalten[0].strFach, "DE");
    EXPECT_EQ(e.summe.nKlausur, 4);
    EXPECT_EQ(e.summe.nRest, 1);
    EXPECT_EQ(e.summe.nGesamt, 5);
    // Distinct: Eva, Udo, Ina write; all three take a course; Eva collides.
    EXPECT_EQ(e.verschieden.nKlausur, 3);
    EXPECT_EQ(e.verschieden.nGesamt, 3);
    EXPECT_EQ(e.verschieden.nRest, 0);
    EXPECT_EQ(e.verschieden.nKollisionen, 1);
}

TEST_F(KlausurMatrixKernTest, NoMatchingChoiceWritesNobody)
{
    m_Filter.strStatistik = "x";
    const CKlausurMatrixErgebnis e = BerechneKlausurMatrix({m_Ma.get()}, m_Filter);
    EXPECT_EQ(e.aSpalten[0].zahlen.nKlausur, 0);
    EXPECT_EQ(e.aSpalten[0].zahlen.nRest, 2);
    EXPECT_EQ(e.aSpalten[0].zahlen.nGesamt, 2);
    const CKlausurMatrixErgebnis leer = BerechneKlausurMatrix({}, m_Filter);
    EXPECT_TRUE(leer.aSpalten.empty());
    EXPECT_EQ(leer.verschieden.nGesamt, 0);
}

TEST_F(KlausurMatrixKernTest, ClassFilterLeavesOtherClassesOut)
{
    m_Filter.pKlasse = m_Schule.k1b;
    const CKlausurMatrixErgebnis e = BerechneKlausurMatrix({m_De.get()}, m_Filter);
    EXPECT_EQ(e.aSpalten[0].zahlen.nGesamt, 0);
}

TEST_F(KlausurMatrixKernTest, OffersOnlyCoursesSharingNoWritingStudent)
{
    const std::vector<CKurs*> angebot{m_De.get(), m_Ma.get(), m_Sp.get()};
    // Maths shares Eva with German; German is in already.
    EXPECT_EQ(WaehlbareKurse(angebot, {m_De.get()}, m_Filter), std::vector<CKurs*>{m_Sp.get()});
    EXPECT_EQ(WaehlbareKurse(angebot, {}, m_Filter), angebot);
    m_Filter.strStatistik = "x";
    EXPECT_TRUE(WaehlbareKurse(angebot, {}, m_Filter).empty());
}

TEST_F(KlausurMatrixKernTest, BuiltExamHoldsCoursesPeriodsAndEachStudentOnce)
{
    const auto klausur = BaueKlausur({m_De.get(), m_Ma.get()}, m_Filter, m_Montag, 3, 2);
    EXPECT_TRUE(klausur->m_strName.empty());
    EXPECT_TRUE(klausur->m_strStatistik.empty());
    EXPECT_EQ(klausur->GetTag(), m_Montag);
    EXPECT_EQ(klausur->m_nErsteStunde, 3);
    EXPECT_EQ(klausur->m_nLetzteStunde, 4);
    ASSERT_EQ(klausur->m_aKurse.size(), 2U);
    EXPECT_EQ(klausur->m_aKurse[1].pFach, m_Schule.ma);
    EXPECT_EQ(klausur->m_apStudenten, (std::vector<CStudent*>{eva, udo}));
}

TEST_F(KlausurMatrixKernTest, TakingOverTwiceMakesTwoQueuedExams)
{
    DatenbankRecorder db;
    CKlausurListe& liste = TheKlausurListe();
    const std::vector<CKurs*> kurse{m_De.get(), m_Ma.get()};
    CKlausur* erste = KlausurUebernehmen(liste, kurse, m_Filter, "LK", "Abitur", m_Montag, 2, 3);
    CKlausur* zweite = KlausurUebernehmen(liste, kurse, m_Filter, "LK", "", m_Montag, 2, 3);
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(zweite, nullptr);
    EXPECT_NE(erste->m_nNummer, zweite->m_nNummer);
    EXPECT_EQ(erste->m_strText, "Abitur");
    EXPECT_EQ(erste->m_nLetzteStunde, 4);
    EXPECT_TRUE(erste->m_strStatistik.empty());
    EXPECT_EQ(erste->m_apStudenten, (std::vector<CStudent*>{eva, udo}));
    EXPECT_EQ(erste->m_aKurse.size(), 2U);
}

TEST(KlausurMatrixStunde, LabelAndIndexConvertBothWays)
{
    struct Fall { int nummer, ersteNummer, stunde; };
    for (const Fall f : {Fall{1, 1, 1}, Fall{3, 1, 3}, Fall{0, 0, 1}, Fall{5, 0, 6}, Fall{7, 3, 5}}) {
        EXPECT_EQ(StundeAusNummer(f.nummer, f.ersteNummer), f.stunde);
        EXPECT_EQ(NummerAusStunde(f.stunde, f.ersteNummer), f.nummer);
    }
}

TEST_F(KlausurMatrixKernTest, CandidateSlotsCountLessonsAndSkipShortDays)
{
    MatrixStundenFake fake;
    SetKlausurDienste(&fake);
    fake.m_nStunde = 2;
    // Period 2: the maths lesson (Eva writes and attends, Udo attends) and
    // the sports lesson (nobody of the exam).
    fake.eintraege = {TestEintrag(m_Ma->m_pUnt, m_Schule.hugo, m_Schule.ma, 0),
                      TestEintrag(m_Sp->m_pUnt, m_Schule.maier, m_Schule.sp, 0)};
    auto klausur = BaueKlausur({m_De.get(), m_Ma.get()}, m_Filter, m_Montag, 1, 2);
    const std::vector<CKlausurMatrixTag> tage{{1, m_Montag, 4}, {2, m_Montag + 1, 1}, {3, m_Montag + 2, 2}};
    const auto slots = BerechneKandidaten(*klausur, {m_De.get(), m_Ma.get()}, tage);
    // Monday 1-3 (two periods each), no slot on the one-period Tuesday,
    // Wednesday 1.
    ASSERT_EQ(slots.size(), 4U);
    EXPECT_EQ(slots[3].nWochentag, 3);
    EXPECT_EQ(slots[3].nStunde, 1);
    struct Fall { int stunde, gesamt, fehlend, unterricht, klausurKurse; };
    const Fall erwartet[] = {{1, 2, 2, 1, 1}, {2, 2, 2, 1, 1}, {3, 0, 0, 0, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i].nWochentag, 1);
        EXPECT_EQ(slots[i].nStunde, erwartet[i].stunde);
        EXPECT_EQ(slots[i].nGesamt, erwartet[i].gesamt);
        EXPECT_EQ(slots[i].nFehlend, erwartet[i].fehlend);
        EXPECT_EQ(slots[i].nUnterricht, erwartet[i].unterricht);
        EXPECT_EQ(slots[i].nKlausurKurse, erwartet[i].klausurKurse);
        EXPECT_EQ(slots[i].nReserviert, 0);
    }
}

}  // namespace

namespace {

class KlausurMatrixWocheTest : public KlausurMatrixKernTest {
protected:
    void SetUp() override
    {
        KlausurMatrixKernTest::SetUp();
        testenv::SetSchuljahr(20240904, 20250731);
        testenv::SetZeitraster(5, 6);
    }
    void TearDown() override
    {
        testenv::SetZeitraster(0, 0);
        KlausurMatrixKernTest::TearDown();
    }
};

TEST_F(KlausurMatrixWocheTest, TheWeekKeepsTheSchoolYearsDaysWithTheirPeriods)
{
    // Friday 4 October: the whole week, Monday first.
    const auto woche = KlausurMatrixWoche(testenv::Datum(20241004).GetTag());
    ASSERT_EQ(woche.size(), 5U);
    EXPECT_EQ(woche[0].nWochentag, 1);
    EXPECT_EQ(woche[0].nTag, testenv::Datum(20240930).GetTag());
    EXPECT_EQ(woche[4].nStunden, 6);
    // The school year starts on a Wednesday: Monday and Tuesday drop out.
    const auto erste = KlausurMatrixWoche(testenv::Datum(20240905).GetTag());
    ASSERT_EQ(erste.size(), 3U);
    EXPECT_EQ(erste[0].nWochentag, 3);
    EXPECT_TRUE(KlausurMatrixWoche(0).empty());
}

TEST_F(KlausurMatrixKernTest, DetailsListTheCollidingStudentsAndThePrintTheRows)
{
    const std::vector<CKurs*> kurse{m_De.get(), m_Ma.get(), m_Sp.get()};
    const CKlausurMatrixErgebnis e = BerechneKlausurMatrix(kurse, m_Filter);
    // German: Eva also writes maths; Udo writes German only.
    const auto details = KlausurMatrixDetails(e, kurse, 0);
    ASSERT_EQ(details.size(), 1U);
    EXPECT_EQ(details[0].pStudent, eva);
    EXPECT_EQ(details[0].strKlasse, "1a");
    EXPECT_EQ(details[0].strFach, "MA");
    EXPECT_EQ(details[0].strUnt, "2");
    EXPECT_EQ(details[0].strStatistik, "S");
    EXPECT_TRUE(KlausurMatrixDetails(e, kurse, 2).empty());
    EXPECT_TRUE(KlausurMatrixDetails(e, kurse, 3).empty());

    const CKlausurMatrixDruck druck = KlausurMatrixDruckTexte(e);
    EXPECT_EQ(druck.aSpalten, (std::vector<std::string>{"Fach", "DE", "MA", "SP", "Gesamt"}));
    ASSERT_EQ(druck.aZeilen.size(), 6U);
    EXPECT_EQ(druck.aZeilen[0].front(), "Lehrer");
    EXPECT_EQ(druck.aZeilen[2], (std::vector<std::string>{"Klausur", "2", "1", "1", "3"}));
    EXPECT_EQ(druck.aZeilen[5], (std::vector<std::string>{"Kollisionen", "1", "1", "0", "1"}));
}

}  // namespace
