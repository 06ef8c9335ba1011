// The course data refresh: repairs of the students' choices, the groups of
// students with the same course lessons, the classes' course counts, the
// checks of the course lessons and their automatic messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "courses/kursdaten_refresh.h"
#include "courses/wahlschule.h"
#include "base/periodenzahl.h"
#include "model/koppzeile.h"
#include "model/kursdaten.h"
#include "model/kursdienste.h"
#include "model/planungszustand.h"
#include "optimiser/optvorpruefung.h"
#include "model/periodenverw.h"
#include "model/untperioden.h"
#include "support/automeldungenrecorder.h"
#include "support/fixture.h"

namespace {

class KursDatenRefreshTest : public WahlSchulTest {
protected:
    // The message numbers recorded, in order.
    [[nodiscard]] std::vector<int> Nummern() const
    {
        std::vector<int> nummern;
        for (const auto& eintrag : m_Meldungen.eintraege) nummern.push_back(eintrag.nr);
        return nummern;
    }
    AutoMeldungenRecorder m_Meldungen;
};

TEST_F(KursDatenRefreshTest, ASecondChoiceOfTheSameCourseLessonGoes)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& erste = Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);
    Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);

    RefreshKursDaten();
    ASSERT_EQ(eva.m_apWahlen.size(), 1U);
    EXPECT_EQ(eva.m_apWahlen.front().get(), &erste);
    EXPECT_EQ(Namen(de), (std::vector<std::string>{"Eva"}));
    EXPECT_TRUE(TheKursDaten().IsAktuell());
}

TEST_F(KursDatenRefreshTest, ACourseWithoutTheStudentsClassLosesTheChoiceAndItsAlternatives)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& fremd = Kurs(14, m_Schule.ma, {m_Schule.k1b});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    // Assigned to the other class's course: nothing remains of the choice.
    CWal& weg = Waehle(eva, {{&fremd, m_Schule.ma}});
    LinkKurs(weg, &fremd, m_Schule.ma, eva);
    // Assigned to a fitting course with an alternative of the other class:
    // only that alternative goes.
    CWal& bleibt = Waehle(eva, {{&fremd, m_Schule.ma}, {&de, m_Schule.de}}, &de, m_Schule.de);

    RefreshKursDaten();
    ASSERT_EQ(eva.m_apWahlen.size(), 1U);
    EXPECT_EQ(eva.m_apWahlen.front().get(), &bleibt);
    EXPECT_EQ(bleibt.m_pKurs, &de);
    ASSERT_EQ(bleibt.m_aEintraege.size(), 1U);
    EXPECT_EQ(bleibt.m_aEintraege.front().m_pKurs, &de);
    EXPECT_TRUE(Liste(fremd).empty());
    EXPECT_EQ(Namen(de), (std::vector<std::string>{"Eva"}));
}

TEST_F(KursDatenRefreshTest, AChoiceWithoutAlternativesGetsItsCourseAsTheOnlyOne)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& wal = Waehle(eva, {}, &de, m_Schule.de);
    CWal& offen = Waehle(eva, {});

    RefreshKursDaten();
    ASSERT_EQ(eva.m_apWahlen.size(), 1U);
    EXPECT_EQ(eva.m_apWahlen.front().get(), &wal);
    ASSERT_EQ(wal.m_aEintraege.size(), 1U);
    EXPECT_EQ(wal.m_aEintraege.front().m_pKurs, &de);
    EXPECT_EQ(wal.m_aEintraege.front().m_pFa, m_Schule.de);
    std::ignore = offen;
}

TEST_F(KursDatenRefreshTest, AnUnassignedChoiceFindsACourseOfItsClassAndSubjectButNoClassLesson)
{
    CUnt& klassenUnt = koppschule::NeuerUnt(10, {{m_Schule.ma, {m_Schule.k1a}, nullptr}});
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& findet = Waehle(eva, {{&de, m_Schule.de}});
    findet.m_pFa = m_Schule.de;
    CUnt& ma = Kurs(14, m_Schule.ma, {m_Schule.k1b});
    CWal& findetNicht = Waehle(eva, {{&ma, m_Schule.ma}, {&de, m_Schule.ma}});
    findetNicht.m_pFa = m_Schule.ma;

    RefreshKursDaten();
    EXPECT_EQ(findet.m_pKurs, &de);
    EXPECT_EQ(Namen(de), (std::vector<std::string>{"Eva"}));
    // The class's own lesson of MA is no course; the other choice's
    // alternatives fit neither the class nor the subject, so it goes.
    EXPECT_FALSE(klassenUnt.HasSchueler());
    ASSERT_EQ(eva.m_apWahlen.size(), 1U);
    EXPECT_EQ(eva.m_apWahlen.front().get(), &findet);
}

TEST_F(KursDatenRefreshTest, StudentsWithTheSameCourseLessonsInTheSameOrderFormAGroup)
{
    CUnt& u12 = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& u14 = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    const auto waehle = [&](CStudent& s, CUnt& erste, CUnt& zweite) {
        Waehle(s, {{&erste, erste.m_apFa.front()}}, &erste, erste.m_apFa.front());
        Waehle(s, {{&zweite, zweite.m_apFa.front()}}, &zweite, zweite.m_apFa.front());
    };
    CStudent& a = Student("a", m_Schule.k1a);
    CStudent& b = Student("b", m_Schule.k1a);
    CStudent& c = Student("c", m_Schule.k1a);
    waehle(a, u12, u14);
    waehle(b, u12, u14);
    waehle(c, u14, u12);

    RefreshKursDaten();
    struct Erwartet {
        CStudent* student;
        bool erster;
        int anzahl;
    };
    for (const Erwartet& e : {Erwartet{&a, true, 2}, Erwartet{&b, false, 0}, Erwartet{&c, true, 1}}) {
        EXPECT_EQ((e.student->m_nStudentFlags & CStudent::kGruppenErster) != 0, e.erster) << e.student->m_strName;
        EXPECT_EQ(e.student->m_nGruppenAnzahl, e.anzahl) << e.student->m_strName;
    }
    // The group firsts lead the course lessons' lists.
    EXPECT_EQ(Namen(u12), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(KursDatenRefreshTest, TwoTeachersOfOneSubjectInACourseLessonAreReported)
{
    auto* a = m_Schule.hugo;
    auto* b = m_Schule.maier;
    struct Fall {
        const char* name;
        CLe* zweiter;
        bool meldung;
    };
    int nummer = 20;
    for (const Fall& fall : {Fall{"other teacher", b, true}, Fall{"same teacher", a, false}, Fall{"no teacher", nullptr, false}}) {
        m_Meldungen.eintraege.clear();
        CUnt& unt = koppschule::NeuerUnt(++nummer, {{m_Schule.de, {m_Schule.k1a}, a}, {m_Schule.de, {m_Schule.k1b}, fall.zweiter}});
        unt.SetSchuelerListe(1);
        RefreshKursDaten();
        const auto treffer = std::count_if(m_Meldungen.eintraege.begin(), m_Meldungen.eintraege.end(),
                                           [](const auto& e) { return e.nr == 10136; });
        EXPECT_EQ(treffer, fall.meldung ? 1 : 0) << fall.name;
        if (fall.meldung) {
            const auto& eintrag = m_Meldungen.eintraege.back();
            EXPECT_EQ(eintrag.flags, 0x14B);
            EXPECT_NE(eintrag.text.find(std::to_string(nummer)), std::string::npos);
            EXPECT_EQ(eintrag.text2, ElementText(m_Schule.de, false, 0));
        }
        unt.m_nFlags2 |= CUnt::kGeloescht;  // out of the next round
    }
}

TEST_F(KursDatenRefreshTest, ACourseEveryCourseStudentOfItsClassesChoseIsReported)
{
    struct Fall {
        int studenten;
        bool meldung;
    };
    int nummer = 40;
    for (const Fall fall : {Fall{12, true}, Fall{11, true}, Fall{10, false}}) {
        // Each round has a class and a course of its own.
        const std::string klassenName = "k" + std::to_string(fall.studenten);
        auto* klasse = static_cast<CKla*>(fixture::NeuesElement('K', klassenName));
        m_Meldungen.eintraege.clear();
        CUnt& kurs = Kurs(++nummer, m_Schule.de, {klasse});
        for (int i = 0; i < fall.studenten; ++i) {
            const std::string name = klassenName + "s" + std::to_string(i);
            CStudent& s = NeuerStudent(name.c_str(), klasse, name.c_str());
            Waehle(s, {{&kurs, m_Schule.de}}, &kurs, m_Schule.de);
        }
        RefreshKursDaten();
        EXPECT_EQ(TheKursDaten().GetKursStudenten(klasse), fall.studenten);
        EXPECT_EQ(Nummern(), fall.meldung ? std::vector<int>{10147} : std::vector<int>{}) << fall.studenten;
        kurs.m_nFlags2 |= CUnt::kGeloescht;  // out of the next round
    }
}

TEST_F(KursDatenRefreshTest, ACoupledCourseLessonIsReported)
{
    CUnt& unt = koppschule::NeuerUnt(30, {{m_Schule.de, {m_Schule.k1a}, nullptr}, {m_Schule.ma, {m_Schule.k1a}, nullptr}});
    unt.SetSchuelerListe(1);
    RefreshKursDaten();
    EXPECT_EQ(Nummern(), std::vector<int>{10135});
    EXPECT_EQ(m_Meldungen.eintraege.front().flags, 0x143);
}

TEST_F(KursDatenRefreshTest, ALessonTwiceInAStudentsChoicesIsReportedAndTheRepeatDropped)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    Waehle(eva, {{&de, m_Schule.de}, {&ma, m_Schule.ma}}, &de, m_Schule.de);
    Waehle(eva, {{&ma, m_Schule.ma}});

    RefreshKursDaten();
    ASSERT_EQ(Nummern(), std::vector<int>{10138});
    const auto& eintrag = m_Meldungen.eintraege.front();
    EXPECT_EQ(eintrag.flags, 0x14B);
    EXPECT_EQ(eintrag.text, eva.GetText(0));
    EXPECT_NE(eintrag.text2.find("14"), std::string::npos);
    // The second choice only repeats a pair of the first.
    EXPECT_EQ(eva.m_apWahlen.size(), 1U);
}

TEST_F(KursDatenRefreshTest, SubjectPatternsBecomeAlternativesOfTheClassesLessons)
{
    auto* d2 = static_cast<CFa*>(fixture::NeuesElement('F', "D2"));
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& d2Kurs = Kurs(13, d2, {m_Schule.k1a});
    Kurs(14, m_Schule.ma, {m_Schule.k1a});
    Kurs(15, m_Schule.de, {m_Schule.k1b});  // not a lesson of the student's class
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& wal = Waehle(eva, {});
    wal.m_astrTexte = {"D*"};
    wal.m_aBytes = {2};

    RefreshKursDaten();
    EXPECT_TRUE(wal.m_astrTexte.empty());
    ASSERT_EQ(wal.m_aEintraege.size(), 2U);
    EXPECT_EQ(wal.m_aEintraege[0].m_pKurs, &de);
    EXPECT_EQ(wal.m_aEintraege[0].m_nUntNummer, 12);
    EXPECT_EQ(wal.m_aEintraege[0].m_nFlags, 2);
    EXPECT_EQ(wal.m_aEintraege[1].m_pKurs, &d2Kurs);
    EXPECT_EQ(wal.m_aEintraege[1].m_pFa, d2);
    EXPECT_EQ(wal.m_pKurs, nullptr);
}

TEST_F(KursDatenRefreshTest, ClassesAreMarkedAndListedStudentsGetAChoice)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    Student("Udo", m_Schule.k1a);
    m_Schule.k2a->m_nKlaFlagsC |= CKla::kKursKlasse;  // from an earlier refresh
    Liste(de).push_back(&eva);  // listed without a choice

    RefreshKursDaten();
    EXPECT_NE(m_Schule.k1a->m_nKlaFlagsC & CKla::kKursKlasse, 0);
    EXPECT_EQ(m_Schule.k2a->m_nKlaFlagsC & CKla::kKursKlasse, 0);
    EXPECT_EQ(TheKursDaten().GetKursStudenten(m_Schule.k1a), 2);
    ASSERT_EQ(eva.m_apWahlen.size(), 1U);
    const CWal& wal = *eva.m_apWahlen.front();
    EXPECT_EQ(wal.m_pKurs, &de);
    EXPECT_EQ(wal.m_nUntNummer, 12);
    EXPECT_EQ(wal.m_pFa, m_Schule.de);
    EXPECT_EQ(wal.m_aEintraege.size(), 1U);
    EXPECT_TRUE(TheKursDaten().IsAktuell());

    // A changed assignment makes the next reader refresh.
    DetachKurs(*eva.m_apWahlen.front(), eva);
    EXPECT_FALSE(TheKursDaten().IsAktuell());
    KursDatenSicherstellen();
    EXPECT_TRUE(TheKursDaten().IsAktuell());
}

TEST_F(KursDatenRefreshTest, AChoiceOnAnotherPeriodsCopyReturnsToTheCurrentPeriodsLesson)
{
    SetPeriodenZahl(2);
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    ThePeriodenVerw().CreateTables();
    CUnt* spaeter = GetUntPer(12, 1);
    ASSERT_NE(spaeter, nullptr);
    ASSERT_NE(spaeter, &de);
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& wal = Waehle(eva, {{&de, m_Schule.de}});
    wal.m_pKurs = spaeter;
    wal.m_nUntNummer = 12;

    RefreshKursDaten();
    EXPECT_EQ(wal.m_pKurs, &de);
    EXPECT_EQ(wal.m_pFa, m_Schule.de);  // the alternative's subject
    EXPECT_EQ(Namen(de), (std::vector<std::string>{"Eva"}));
}

}  // namespace

// The course test the choices ask of the course planning: the choice that
// names the course is left out, another choice holding the course collides.
TEST_F(KursDatenRefreshTest, TheCourseTestLeavesOutTheChoiceThatNamesTheCourse)
{
    IKursDienste* vorherDienste = SetKursDienste(nullptr);
    const FnKursDatenRefresh vorherRefresh = SetKursDatenRefresh(nullptr);
    const FnOptVorpruefung vorherPruefung = SetOptKursPruefung(nullptr);
    const KursDatenAktualisierenFn vorherAkt = SetKursDatenAktualisierenFn(nullptr);
    KursDatenAnmelden();
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);
    constexpr int kGleicherKurs = CStudent::kKonfliktGleicherKurs;
    EXPECT_EQ(PruefeKurs(eva, de, m_Schule.de, kGleicherKurs), 0);
    EXPECT_EQ(PruefeKurs(eva, de, m_Schule.ma, kGleicherKurs), 10044);
    EXPECT_EQ(PruefeKurs(eva, de, m_Schule.ma, CStudent::kKonfliktTeilung), 0);
    SetKursDatenAktualisierenFn(vorherAkt);
    SetOptKursPruefung(vorherPruefung);
    SetKursDatenRefresh(vorherRefresh);
    SetKursDienste(vorherDienste);
}
