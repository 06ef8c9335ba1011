// The student-to-course engine on a small school: what takes part, the
// separations in the collision matrix, the costs of the students' entries,
// the ideal combination over bands, the even distribution and the
// write-back.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "courses/kurslaeufe.h"
#include "courses/kursoptschule.h"
#include "model/band_kursband.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/le.h"

namespace {

class KursOptTest : public KursOptSchulTest {
protected:
    void SetUp() override
    {
        KursOptSchulTest::SetUp();
        m_Einst.m_nSchritte = 3;
        m_Einst.m_nArt = 1;
    }
    // Each student chooses German with the two parallel courses and maths
    // without alternatives.
    void ZweiParalleleKurse(int studenten)
    {
        m_De1 = &Kurs(1, m_Schule.de, {m_Schule.k1a}, m_Schule.hugo);
        m_De2 = &Kurs(2, m_Schule.de, {m_Schule.k1a}, m_Schule.maier);
        m_Ma = &Kurs(3, m_Schule.ma, {m_Schule.k1a}, m_Schule.schmidt);
        for (int i = 0; i < studenten; ++i) {
            const std::string name = "S" + std::to_string(i);
            CStudent& s = Student(name.c_str(), m_Schule.k1a);
            Waehle(s, {{m_De1, m_Schule.de}, {m_De2, m_Schule.de}});
            Waehle(s, {{m_Ma, m_Schule.ma}});
            m_Studenten.push_back(&s);
        }
    }
    int Index(CUnt* unt, CFa* fach, const CKursOptimierung& opt) const
    {
        return opt.IndexOf(kursplanung::FindKurs(unt, fach));
    }
    CUnt* m_De1 = nullptr;
    CUnt* m_De2 = nullptr;
    CUnt* m_Ma = nullptr;
    std::vector<CStudent*> m_Studenten;
};

TEST_F(KursOptTest, FewerThanTwoChosenCoursesEndTheRunWithoutWriting)
{
    CUnt& de = Kurs(1, m_Schule.de, {m_Schule.k1a});
    Kurs(2, m_Schule.ma, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& wal = Waehle(eva, {{&de, m_Schule.de}});
    {
        CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
        EXPECT_TRUE(TheKursPlanung().m_OptLauf.m_bLaeuft);
        // Other long work sees the run.
        EXPECT_TRUE(KursLaeufe().kursOptimierung);
        EXPECT_FALSE(opt.Run());
    }
    EXPECT_FALSE(TheKursPlanung().m_OptLauf.m_bLaeuft);
    EXPECT_FALSE(KursLaeufe().kursOptimierung);
    ASSERT_EQ(m_Protokoll.zeilen.size(), 1U);
    EXPECT_EQ(m_Protokoll.zeilen[0], "Es gibt keine Kurswahlen für diese Optimierung.");
    EXPECT_EQ(wal.m_pKurs, nullptr);
    EXPECT_EQ(m_Protokoll.fertig, 0);
}

TEST_F(KursOptTest, PreparationCountsDemandAndSeparatesByTeacherAndSingleChoices)
{
    ZweiParalleleKurse(4);
    CUnt& sp = Kurs(4, m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt);
    for (CStudent* s : m_Studenten) Waehle(*s, {{&sp, m_Schule.sp}});
    CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
    ASSERT_TRUE(opt.Vorbereiten());
    ASSERT_EQ(opt.Kurse().size(), 4U);
    const int de1 = Index(m_De1, m_Schule.de, opt);
    const int de2 = Index(m_De2, m_Schule.de, opt);
    const int ma = Index(m_Ma, m_Schule.ma, opt);
    const int spi = Index(&sp, m_Schule.sp, opt);
    // Four choices of two entries each: 50 per choice, demand
    // (4 * 4 + 8 / 2) / 8 = 2.
    const CKursOptKurs& k = opt.Kurse()[static_cast<std::size_t>(de1)];
    EXPECT_EQ(k.m_nBedarfSumme, 200);
    EXPECT_EQ(k.m_nNennungen, 4);
    EXPECT_EQ(k.m_nBedarf, 2);
    EXPECT_EQ(k.m_nFlags & CKursOptKurs::kMitAlternativen, CKursOptKurs::kMitAlternativen);
    // Kind 1: single choices are assigned at once, others wait.
    EXPECT_EQ(opt.Kurse()[static_cast<std::size_t>(ma)].m_nZugeordnet, 4);
    EXPECT_EQ(k.m_nZugeordnet, 0);
    // Maths and sport: four students, both without alternatives, one
    // teacher: 4 + 10000 + 12000 is not added above 1000.
    EXPECT_EQ(opt.Matrix().Get(ma, spi), 10004);
    EXPECT_EQ(opt.Matrix().Get(ma, ma), 4);
    EXPECT_EQ(opt.Matrix().Get(de1, de2), 0);
    // The single-choice separation is added once, by the first student.
    EXPECT_EQ(opt.Kurse()[static_cast<std::size_t>(ma)].m_nGleichKonflikte, 1);

}

TEST_F(KursOptTest, OneTeachersCoursesAreSeparatedUnlessTheTeacherIsExempt)
{
    CUnt& a = Kurs(10, m_Schule.de, {m_Schule.k1a}, m_Schule.hugo);
    CUnt& b = Kurs(11, m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo);
    CUnt& c = Kurs(12, m_Schule.de, {m_Schule.k1a}, m_Schule.maier);
    CUnt& d = Kurs(13, m_Schule.ma, {m_Schule.k1a}, m_Schule.maier);
    CStudent& s = Student("X", m_Schule.k1a);
    Waehle(s, {{&a, m_Schule.de}, {&b, m_Schule.ma}, {&c, m_Schule.de}, {&d, m_Schule.ma}});
    m_Schule.hugo->m_nLeFlagsA = 0;
    m_Schule.maier->m_nLeFlagsA = CLe::kPlatzhalter;
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    EXPECT_EQ(opt.Matrix().Get(Index(&a, m_Schule.de, opt), Index(&b, m_Schule.ma, opt)), 12000);
    EXPECT_EQ(opt.Matrix().Get(Index(&c, m_Schule.de, opt), Index(&d, m_Schule.ma, opt)), 0);
    EXPECT_EQ(opt.Matrix().Get(Index(&a, m_Schule.de, opt), Index(&c, m_Schule.de, opt)), 0);
}

TEST_F(KursOptTest, ARunSpreadsTheStudentsOverParallelCoursesAndWritesThemBack)
{
    ZweiParalleleKurse(6);
    m_Einst.m_nGleich = 90;
    CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
    ASSERT_TRUE(opt.Run());
    ASSERT_GE(m_Protokoll.schritte.size(), 3U);
    EXPECT_EQ(m_Protokoll.schritte[0], 0);
    EXPECT_EQ(m_Protokoll.schritte[1], 1);
    EXPECT_EQ(m_Protokoll.fertig, 1);
    int de1 = 0;
    int de2 = 0;
    for (CStudent* s : m_Studenten) {
        const CWal& deutsch = *s->m_apWahlen[0];
        const CWal& mathe = *s->m_apWahlen[1];
        EXPECT_EQ(mathe.m_pKurs, m_Ma);
        ASSERT_NE(deutsch.m_pKurs, nullptr);
        (deutsch.m_pKurs == m_De1 ? de1 : de2) += 1;
    }
    EXPECT_EQ(de1, 3);
    EXPECT_EQ(de2, 3);
    EXPECT_EQ(Liste(*m_De1).size(), 3U);
    EXPECT_EQ(Liste(*m_Ma).size(), 6U);
}

TEST_F(KursOptTest, ACancelBeforeTheEndWritesNoAssignment)
{
    ZweiParalleleKurse(4);
    m_Protokoll.abbrechenBei = 2;
    CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
    EXPECT_FALSE(opt.Run());
    for (CStudent* s : m_Studenten) {
        for (const auto& wal : s->m_apWahlen) EXPECT_EQ(wal->m_pKurs, nullptr);
    }
    EXPECT_EQ(m_Protokoll.fertig, 0);
}

TEST_F(KursOptTest, GradeSelectionAndTheRaisedBandHourCapAreReported)
{
    ZweiParalleleKurse(2);
    CStudent& andere = Student("Z", m_Schule.k2a);
    Waehle(andere, {{m_Ma, m_Schule.ma}});
    CStudent& fremd = Student("Y", m_Schule.k2a);
    CUnt& sp = Kurs(4, m_Schule.sp, {m_Schule.k2a});
    Waehle(fremd, {{&sp, m_Schule.sp}});
    m_Einst.m_nJahrgang = 1;
    m_Einst.m_bKollisionErlaubt = true;
    m_Einst.m_nMaxGesamtStunden = 1;
    CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
    ASSERT_TRUE(opt.Vorbereiten());
    // Z of grade 2 takes part through maths; Y does not.
    EXPECT_EQ(opt.Studenten().size(), 3U);
    ASSERT_EQ(m_Protokoll.zeilen.size(), 2U);
    // "von" counts the courses any student chooses: sport, chosen only by
    // Y of grade 2, too.
    EXPECT_EQ(m_Protokoll.zeilen[0], "Optimierung von Jahrgangsstufe 1: 3 (von 4) Kurse und 3 (von 4) Studenten.");
    EXPECT_EQ(m_Protokoll.zeilen[1], "Die Gesamtwochenstundenzahl der Bänder mußte auf 2 hinaufgesetzt werden.");
    EXPECT_EQ(TheKursPlanung().m_aOptimierung[6], 2);
}

TEST_F(KursOptTest, AStudentOfAnotherGradeKeepsEveryEntryOfTheChoiceNamingAChosenCourse)
{
    ZweiParalleleKurse(2);
    CUnt& sp1 = Kurs(5, m_Schule.sp, {m_Schule.k2a});
    CUnt& sp2 = Kurs(6, m_Schule.sp, {m_Schule.k2a});
    // Z of grade 2 chooses German with its two courses and sits in De1;
    // sport with its two courses, sitting in Sp1, names no course of grade 1.
    CStudent& z = Student("Z", m_Schule.k2a);
    Waehle(z, {{m_De1, m_Schule.de}, {m_De2, m_Schule.de}}, m_De1, m_Schule.de);
    Waehle(z, {{&sp1, m_Schule.sp}, {&sp2, m_Schule.sp}}, &sp1, m_Schule.sp);
    m_Einst.m_nJahrgang = 1;
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    const CKursOptStudent* kopie = nullptr;
    for (const auto& s : opt.Studenten()) {
        if (s->m_strName == "Z") kopie = s.get();
    }
    ASSERT_NE(kopie, nullptr);
    ASSERT_EQ(kopie->m_aWahlen.size(), 2U);
    // German names a chosen course: both entries stay, so Z may move to De2.
    ASSERT_EQ(kopie->m_aWahlen[0].m_aEintraege.size(), 2U);
    EXPECT_EQ(kopie->m_aWahlen[0].m_aEintraege[1].m_pUnt, m_De2);
    // Sport keeps only the course Z sits in.
    ASSERT_EQ(kopie->m_aWahlen[1].m_aEintraege.size(), 1U);
    EXPECT_EQ(kopie->m_aWahlen[1].m_aEintraege[0].m_pUnt, &sp1);
}

// One student: German {De1, De2} and sport {Sp1, Sp2}, maths without
// alternatives. De1 and maths share band X, De2 sits alone in band Y, so the
// ideal combination takes De2; but De2 is only the 30th wish, so German
// keeps De1, whose cost holds the same-band pair with maths.
class KursOptBewertungTest : public KursOptTest {
protected:
    void Schule(bool mitSport)
    {
        ZweiParalleleKurse(1);
        CStudent& s = *m_Studenten[0];
        s.m_apWahlen[0]->m_aEintraege[1].m_nFlags = 30;
        if (mitSport) {
            m_Sp1 = &Kurs(5, m_Schule.sp, {m_Schule.k1a});
            m_Sp2 = &Kurs(6, m_Schule.sp, {m_Schule.k1a});
            // Sport after German, maths last.
            Waehle(s, {{m_Sp1, m_Schule.sp}, {m_Sp2, m_Schule.sp}});
            std::swap(s.m_apWahlen[1], s.m_apWahlen[2]);
        }
        m_Einst.m_nWunsch = 99;
    }
    void Baender(CKursOptimierung& opt)
    {
        CKursBand& x = AddNeuesBand(m_Baender, 2);
        CKursBand& y = AddNeuesBand(m_Baender, 2);
        kursplanung::FindKurs(m_De1, m_Schule.de)->m_apBandSlots = {&x};
        kursplanung::FindKurs(m_Ma, m_Schule.ma)->m_apBandSlots = {&x};
        kursplanung::FindKurs(m_De2, m_Schule.de)->m_apBandSlots = {&y};
        opt.SetzeGewichte(m_Einst.m_nSchritte);
    }
    void TearDown() override
    {
        for (CKurs* k : kursplanung::FillKurse(1)) k->m_apBandSlots.clear();
        KursOptTest::TearDown();
    }
    CUnt* m_Sp1 = nullptr;
    CUnt* m_Sp2 = nullptr;
    CKursBandListe m_Baender;
};

TEST_F(KursOptBewertungTest, ACollisionOfAnEarlierChoiceStaysSeenSoTheImprovementTriesRun)
{
    Schule(true);
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    Baender(opt);
    CKursOptStudent& kopie = *opt.Studenten()[0];
    ASSERT_EQ(kopie.m_aWahlen.size(), 3U);
    ASSERT_EQ(kopie.m_aWahlen[1].m_aEintraege[0].m_pUnt, m_Sp1);
    opt.BewerteStudent(kopie);
    // German's kept entry collides with maths in band X; sport, evaluated
    // after it, sees no same-band pair. The collision stays seen.
    EXPECT_TRUE(kopie.m_bIdeal);
    EXPECT_GT(opt.m_nVerbesserungsVersuche, 0);
}

TEST_F(KursOptBewertungTest, TheImprovementTriesOfAFirstEvaluationCountTheStudentEvaluated)
{
    Schule(false);
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    Baender(opt);
    CKursOptStudent& kopie = *opt.Studenten()[0];
    CKursOptWahl& deutsch = kopie.m_aWahlen[0];
    ASSERT_FALSE(kopie.m_bBewertet);
    opt.BewerteStudent(kopie);
    ASSERT_GT(opt.m_nVerbesserungsVersuche, 0);
    // In the first passes German waits (no previous course); the tries run
    // with the student evaluated, so German takes the entry it keeps.
    EXPECT_TRUE(kopie.m_bBewertet);
    ASSERT_GE(deutsch.m_nKurs, 0);
    EXPECT_EQ(deutsch.m_aEintraege[static_cast<std::size_t>(deutsch.m_nEintrag)].m_pUnt, m_De1);
    EXPECT_EQ(deutsch.m_nVorherKurs, deutsch.m_nKurs);
    EXPECT_EQ(deutsch.m_nVorherEintrag, deutsch.m_nEintrag);
}

TEST_F(KursOptTest, IdealSearchPicksEntriesOfDifferentBands)
{
    ZweiParalleleKurse(1);
    CUnt& sp = Kurs(4, m_Schule.sp, {m_Schule.k1a});
    CStudent& s = *m_Studenten[0];
    Waehle(s, {{&sp, m_Schule.sp}});
    CKursBandListe baender;
    CKursBand& band = AddNeuesBand(baender, 2);
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    // De1 and maths share the band: German must take De2.
    kursplanung::FindKurs(m_De1, m_Schule.de)->m_apBandSlots = {&band};
    kursplanung::FindKurs(m_Ma, m_Schule.ma)->m_apBandSlots = {&band};
    kursplanung::FindKurs(m_De2, m_Schule.de)->m_apBandSlots = {};
    CKursOptStudent& kopie = *opt.Studenten()[0];
    ASSERT_TRUE(opt.SucheIdeal(kopie));
    EXPECT_TRUE(kopie.m_bIdeal);
    // Choices with an entry without band can always be met and are left
    // out; with De2 in a second band the search has to choose.
    CKursBand& zweites = AddNeuesBand(baender, 2);
    kursplanung::FindKurs(m_De2, m_Schule.de)->m_apBandSlots = {&zweites};
    for (auto& w : kopie.m_aWahlen) w.m_nIdeal = -1;
    ASSERT_TRUE(opt.SucheIdeal(kopie));
    const CKursOptWahl& deutsch = kopie.m_aWahlen[0];
    ASSERT_GE(deutsch.m_nIdeal, 0);
    EXPECT_EQ(deutsch.m_aEintraege[static_cast<std::size_t>(deutsch.m_nIdeal)].m_pUnt, m_De2);
    // Maths in the second band as well: no combination is left.
    kursplanung::FindKurs(m_De2, m_Schule.de)->m_apBandSlots = {&band};
    EXPECT_FALSE(opt.SucheIdeal(kopie));
    EXPECT_FALSE(kopie.m_bIdeal);
    for (CKurs* k : kursplanung::FillKurse(1)) k->m_apBandSlots.clear();
}

TEST_F(KursOptTest, EntryCostsFollowWishesMinimumAndTags)
{
    ZweiParalleleKurse(1);
    CStudent& s = *m_Studenten[0];
    s.m_apWahlen[0]->m_aEintraege[1].m_nFlags = 3;  // De2 is the third wish
    m_Einst.m_nWunsch = 10;
    m_Einst.m_nMarke = 20;
    s.m_cOptimierung = 'A';
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    opt.SetzeGewichte(m_Einst.m_nSchritte);
    CKursOptStudent& kopie = *opt.Studenten()[0];
    CKursOptWahl& deutsch = kopie.m_aWahlen[0];
    // Pair cost with maths: value 0, m = 1, w = 1 x 3 x 4 = 12, doubled
    // for an empty course: 24; 300 / 24 = 12, doubled for value 0: 24, and
    // equal open hours add half: 36.
    opt.StarteWahl(kopie, deutsch);
    const int de1 = opt.EintragKosten(kopie, deutsch, 0);
    opt.StarteWahl(kopie, deutsch);
    const int de2 = opt.EintragKosten(kopie, deutsch, 1);
    EXPECT_EQ(de1, 36);
    EXPECT_EQ(de2, 36 + 2 * 10);
    // Two students tagged A in De1 already: 20 x 2 / 10 more.
    opt.Kurse()[static_cast<std::size_t>(deutsch.m_aEintraege[0].m_nKurs)].m_aMarken['A'] = 2;
    opt.StarteWahl(kopie, deutsch);
    EXPECT_EQ(opt.EintragKosten(kopie, deutsch, 0), 36 + 4);
}

}  // namespace
