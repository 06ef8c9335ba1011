// The course list: courses from the coupling lines of lessons with a student
// list, their queries, the rebuild rule, filters and sorts of courses and
// students.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/fensternachricht.h"
#include "base/kennbuchstaben.h"
#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

using koppschule::NeuerUnt;

class KursBestandTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
        m_vorher = SetNachrichtAnAlle([this](std::uint32_t nachricht, std::uintptr_t w, std::intptr_t l) {
            m_Nachrichten.push_back({nachricht, w, l});
            return std::intptr_t{0};
        });
    }
    void TearDown() override
    {
        SetNachrichtAnAlle(m_vorher);
        TheKursBestand().Clear();
        KursSchulTest::TearDown();
    }
    static CStudent& Student(const char* name, CKla* kla, const char* langname = "")
    {
        return NeuerStudent(name, kla, langname);
    }
    static std::vector<std::string> Faecher(const std::vector<CKurs*>& kurse)
    {
        std::vector<std::string> namen;
        for (const CKurs* k : kurse) namen.push_back(k->GetFachName());
        return namen;
    }
    struct Nachricht {
        std::uint32_t nachricht;
        std::uintptr_t w;
        std::intptr_t l;
    };
    std::vector<Nachricht> m_Nachrichten;
    NachrichtAnAlleFn m_vorher;
};

TEST_F(KursBestandTest, EveryLineWithSubjectOfALessonWithStudentsIsOneCourse)
{
    CFa* d1 = Fach("D1");
    CFa* d2 = Fach("D2");
    CFa* d3 = Fach("D3");
    CUnt& unt = KursUnt(12, {{d1, {m_Schule.k1a}, m_Schule.hugo},
                             {nullptr, {m_Schule.k1a}, nullptr},
                             {d2, {m_Schule.k1a, m_Schule.k2a}, nullptr},
                             {d3, {m_Schule.k1b}, m_Schule.maier}});
    NeuerUnt(13, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});  // no student list: no course
    TheKursBestand().RebuildKurse();

    const KursListe& kurse = TheKursBestand().Kurse();
    ASSERT_EQ(kurse.size(), 3U);
    EXPECT_EQ(Faecher(TheKursBestand().FillKurse(kursbestand::kAlle, nullptr, 0)),
              (std::vector<std::string>{"D1", "D2", "D3"}));
    EXPECT_EQ(kurse[0]->m_nZeile, 0);
    EXPECT_EQ(kurse[1]->m_nZeile, 2);
    EXPECT_EQ(kurse[2]->m_nZeile, 3);
    EXPECT_EQ(kurse[0]->m_pLe, m_Schule.hugo);
    EXPECT_EQ(kurse[1]->m_pLe, nullptr);
    EXPECT_EQ(kurse[1]->m_apKla, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k2a}));
    EXPECT_EQ(kurse[1]->m_strName, "1a 2a");
    EXPECT_TRUE(kurse[1]->HatMehrereJahrgaenge());
    EXPECT_FALSE(kurse[0]->HatMehrereJahrgaenge());
    EXPECT_EQ(TheKursBestand().FindKurs(&unt, d2), kurse[1].get());
    EXPECT_EQ(TheKursBestand().FindKurs(&unt, nullptr), kurse[0].get());
    EXPECT_EQ(TheKursBestand().FindKursByNr(12, "D3"), kurse[2].get());
    EXPECT_EQ(TheKursBestand().FindKursByNr(99, "D3"), nullptr);
    EXPECT_EQ(TheKursBestand().FillKurseByNr({12, 12, 13}, {"D1", "D3"}),
              (std::vector<CKurs*>{kurse[0].get(), kurse[2].get()}));
}

TEST_F(KursBestandTest, ClassCharactersComeFromTheLessonAndBlankBeyondIt)
{
    CUnt& unt = KursUnt(12, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, nullptr}});
    unt.m_aKlaZeichen = {'A'};
    TheKursBestand().RebuildKurse();
    ASSERT_EQ(TheKursBestand().Kurse().size(), 1U);
    EXPECT_EQ(TheKursBestand().Kurse()[0]->m_aKlaZeichen, (std::vector<std::uint8_t>{'A', ' '}));

    struct Fall {
        std::vector<std::uint8_t> zeichen;
        std::string text;
    };
    for (const Fall& fall : {Fall{{'A', 'A'}, "A"}, Fall{{'A', 'B'}, "A, B"}, Fall{{' ', ' '}, ""},
                             Fall{{'A', ' '}, "A,  "}, Fall{{}, ""}}) {
        CKurs kurs;
        kurs.m_aKlaZeichen = fall.zeichen;
        EXPECT_EQ(kurs.GetKlassenZeichen(), fall.text);
    }
}

TEST_F(KursBestandTest, GroupsAndSubjectNumbers)
{
    struct Gruppen {
        int schueler;
        int max;
        int gruppen;
    };
    for (const Gruppen& g : {Gruppen{25, 0, 1}, Gruppen{25, 12, 3}, Gruppen{24, 12, 2}, Gruppen{0, 12, 1},
                             Gruppen{0, 1, 0}, Gruppen{1, 1, 1}}) {
        CKurs kurs;
        kurs.m_nSchueler = g.schueler;
        kurs.m_nMaxGruppe = g.max;
        EXPECT_EQ(kurs.GetAnzahlGruppen(), g.gruppen) << g.schueler << "/" << g.max;
    }
    CKurs m12(nullptr, Fach("M12"));
    CKurs m(nullptr, Fach("M"));
    CKurs m1(nullptr, Fach("M1"));
    CKurs m2(nullptr, Fach("M2"));
    CKurs ma1(nullptr, Fach("MA1"));
    EXPECT_EQ(m12.GetFachNummer(), 12);
    EXPECT_EQ(m.GetFachNummer(), 0);
    EXPECT_TRUE(m1.IsGleichesFach(&m2));
    EXPECT_TRUE(m1.IsGleichesFach(&m));
    EXPECT_FALSE(m1.IsGleichesFach(&ma1));
    EXPECT_FALSE(m1.IsGleichesFach(nullptr));
    EXPECT_TRUE(m12.IsFachStamm("M3"));
    EXPECT_FALSE(m12.IsFachStamm("MA"));
    EXPECT_GE(EndNummer("D99999999999999"), 0);  // too many digits do not overflow
    EXPECT_TRUE(MatchZeichen("", "x"));
    EXPECT_TRUE(MatchZeichen("ab", "xb"));
    EXPECT_FALSE(MatchZeichen("ab", ""));
}

TEST_F(KursBestandTest, FiltersPassOnAnyCriterionAndNoClassOrGradeMeansAll)
{
    KursUnt(1, {{m_Schule.sp, {m_Schule.k1a}, nullptr}, {m_Schule.de, {m_Schule.k2a}, nullptr}});
    KursUnt(2, {{m_Schule.ma, {m_Schule.k1b, m_Schule.k2a}, nullptr}});
    CKursBestand& bestand = TheKursBestand();
    EXPECT_EQ(Faecher(bestand.FillKurse(kursbestand::kKlasse, nullptr, 0)), (std::vector<std::string>{"SP", "DE", "MA"}));
    EXPECT_EQ(Faecher(bestand.FillKurse(kursbestand::kKlasse, m_Schule.k2a, 0)), (std::vector<std::string>{"DE", "MA"}));
    EXPECT_EQ(Faecher(bestand.FillKurse(kursbestand::kJahrgang, nullptr, 1)), (std::vector<std::string>{"SP", "MA"}));
    EXPECT_EQ(Faecher(bestand.FillKurse(kursbestand::kMehrereJahrgaenge, nullptr, 0)), (std::vector<std::string>{"MA"}));
    EXPECT_EQ(Faecher(bestand.FillKurse(kursbestand::kKlasse | kursbestand::kMehrereJahrgaenge, m_Schule.k1a, 0)),
              (std::vector<std::string>{"SP", "MA"}));
    EXPECT_EQ(Faecher(bestand.FillKurse(kursbestand::kAlle | kursbestand::kSortName, nullptr, 0)),
              (std::vector<std::string>{"DE", "MA", "SP"}));
    // Subject list order: DE, MA, SP as the school made them.
    EXPECT_EQ(Faecher(bestand.FillKurse(kursbestand::kAlle | kursbestand::kSortFachIndex, nullptr, 0)),
              (std::vector<std::string>{"DE", "MA", "SP"}));
}

TEST_F(KursBestandTest, TheListIsRebuiltOnlyWhenEmptyOrStaleAndViewsHearOfARebuild)
{
    CUnt& unt = KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    CKursBestand& bestand = TheKursBestand();
    const std::uint32_t start = bestand.GetGeneration();
    bestand.EnsureKurse();
    EXPECT_TRUE(m_Nachrichten.empty());  // the first build of an empty list is silent
    const std::uint32_t erste = bestand.GetGeneration();
    EXPECT_NE(erste, start);
    const CKurs* kurs = bestand.Kurse()[0].get();

    bestand.EnsureKurse();
    bestand.RefreshKurseIfStale();
    EXPECT_EQ(bestand.GetGeneration(), erste);
    EXPECT_EQ(bestand.Kurse()[0].get(), kurs);
    EXPECT_TRUE(m_Nachrichten.empty());

    TheUntListe().SetAenderung(CUntListe::kKurswahlen);
    bestand.EnsureKurse();
    EXPECT_FALSE(TheUntListe().HatAenderung(CUntListe::kKurswahlen));
    EXPECT_NE(bestand.GetGeneration(), erste);
    ASSERT_EQ(m_Nachrichten.size(), 1U);
    EXPECT_EQ(m_Nachrichten[0].nachricht, 0x8006U);
    EXPECT_EQ(m_Nachrichten[0].w, 0U);
    EXPECT_EQ(m_Nachrichten[0].l, 0x20000);

    // A lesson removed by a delete releases its students and gives no course.
    CStudent& anna = Student("Anna", m_Schule.k1a);
    unt.m_pSchueler->m_apStudenten.push_back(&anna);
    unt.Delete(CUnt::kLoeschenStill);
    TheUntListe().SetAenderung(CUntListe::kKurswahlen);
    bestand.RefreshKurseIfStale();
    EXPECT_TRUE(bestand.Kurse().empty());
    EXPECT_TRUE(unt.m_pSchueler->m_apStudenten.empty());
    EXPECT_EQ(m_Nachrichten.size(), 2U);
}

TEST_F(KursBestandTest, StudentListsFilterSortAndDropAPlaceholder)
{
    Student("Zoe", m_Schule.k1b, "Adler");
    Student("ohne", nullptr);
    Student("max", m_Schule.k1a, "Zander");
    Student("Ali", m_Schule.k2a);
    Student("Eva", m_Schule.k1a);
    CKursBestand& bestand = TheKursBestand();
    EXPECT_EQ(Namen(bestand.FillStudenten(kursbestand::kSortKlasse, nullptr, 0)),
              (std::vector<std::string>{"Eva", "max", "Zoe", "Ali", "ohne"}));
    EXPECT_EQ(Namen(bestand.FillStudenten(kursbestand::kSortKlasse | kursbestand::kSortLangname, nullptr, 0)),
              (std::vector<std::string>{"Eva", "max", "Zoe", "Ali", "ohne"}));
    EXPECT_EQ(Namen(bestand.FillStudenten(kursbestand::kSortLangname, nullptr, 0)),
              (std::vector<std::string>{"Zoe", "Ali", "Eva", "ohne", "max"}));
    EXPECT_EQ(Namen(bestand.FillStudenten(kursbestand::kStudentKlasse, m_Schule.k1a, 0)),
              (std::vector<std::string>{"max", "Eva"}));
    // The grade filter keeps students without a class.
    EXPECT_EQ(Namen(bestand.FillStudenten(kursbestand::kStudentJahrgang, nullptr, 2)),
              (std::vector<std::string>{"ohne", "Ali"}));

    CStudent& punkt = Student(".", nullptr);
    EXPECT_EQ(bestand.FillStudenten(0, nullptr, 0).size(), 5U);
    EXPECT_TRUE(punkt.IsGeloescht());
}

TEST_F(KursBestandTest, ASinglePlaceholderStudentStays)
{
    CStudent& punkt = Student(".", nullptr);
    EXPECT_EQ(TheKursBestand().FillStudenten(0, nullptr, 0).size(), 1U);
    EXPECT_FALSE(punkt.IsGeloescht());
}

TEST_F(KursBestandTest, NamesCompareWithoutCase)
{
    EXPECT_EQ(CompareNational("abc", "ABC"), 0);
    EXPECT_LT(CompareNational("abc", "ABD"), 0);
    EXPECT_EQ(CompareNational("\xC3\xA4rger", "\xC3\x84RGER"), 0);  // ärger / ÄRGER
    EXPECT_GT(CompareNational("b", "A"), 0);
}

}  // namespace
