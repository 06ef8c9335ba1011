// Taking the bands of the partial band optimisation into the model: the
// names and settings of new bands, a grade's take-over of a model band, the
// students' choices, and the answers that write nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "courses/kursbestand.h"
#include "courses/teilopt_handbaender.h"
#include "courses/teilopt_uebernahme.h"
#include "courses/wahlschule.h"
#include "document/teilopt_fenster.h"
#include "model/aktuelleperiode.h"
#include "model/dokumentaenderung.h"
#include "model/kurs.h"

namespace {

bool g_bUebernahmeGeaendert = false;

class TeilOptUebernahmeTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDYES;
        g_bUebernahmeGeaendert = false;
        m_VorherGeaendert = SetDokumentGeaendertFn([] { g_bUebernahmeGeaendert = true; });
        m_Fenster.m_nJahrgang = 1;
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_VorherGeaendert);
        SetAktuellePeriode(0);
        m_Fenster.Grundstellung();
        TheDaten().m_apUntFolgen.clear();
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        testenv::Meldungen().Clear();
        WahlSchulTest::TearDown();
    }
    // A course of the sub-area with its open periods, in band `band` (0: none).
    CKurs& TeilKurs(CUnt& unt, int band, int offen = 3)
    {
        CKurs& kurs = *kursplanung::FindKurs(&unt, unt.m_apFa.front());
        kurs.m_TeilOpt.emplace();
        kurs.m_TeilOpt->m_nBand = static_cast<std::uint8_t>(band);
        kurs.m_nOffen = static_cast<std::uint8_t>(offen);
        m_Fenster.m_apKurse.push_back(&kurs);
        return kurs;
    }
    // A student row with one choice that the assignment gave `kurs` (or none).
    void Zeile(CStudent& student, CWal& wal, CKurs* kurs)
    {
        CTeilOptStudent zeile;
        zeile.m_pStudent = &student;
        CTeilOptWahl wahl;
        wahl.m_pWal = &wal;
        wahl.m_pKurs = kurs;
        zeile.m_aWahlen.push_back(wahl);
        m_Fenster.m_aStudenten.push_back(std::move(zeile));
    }
    static CUntFolg* Folge(const std::string& name)
    {
        for (const auto& folge : TheDaten().m_apUntFolgen) {
            if (folge->m_strName == name) return folge.get();
        }
        return nullptr;
    }
    static bool Drin(CUnt& unt, const CStudent& student)
    {
        const auto& liste = Liste(unt);
        return std::find(liste.begin(), liste.end(), &student) != liste.end();
    }

    // A lesson of grade 1 with two parallel courses (German, maths) and a
    // course attended by another grade, all in the sub-area with three
    // bands; the parallel courses stand in band 2.
    struct Parallel {
        CKurs* de = nullptr;
        CKurs* ma = nullptr;
        CKurs* gemischt = nullptr;
    };
    Parallel ParallelKurse()
    {
        CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}, {m_Schule.ma, {m_Schule.k1a}, nullptr}});
        unt.SetSchuelerListe(1);
        CUnt& zwei = Kurs(2, m_Schule.sp, {m_Schule.k1a, m_Schule.k2a});
        for (int i = 0; i < 3; ++i) AddNeuesBand(m_Fenster.m_apBaender, 0);
        Parallel p;
        p.de = &TeilKurs(unt, 0);
        p.ma = kursplanung::FindKurs(&unt, m_Schule.ma);
        p.ma->m_TeilOpt.emplace();
        m_Fenster.m_apKurse.push_back(p.ma);
        p.gemischt = &TeilKurs(zwei, 0);
        p.gemischt->m_TeilOpt->m_nFlags |= CTeilOptKurs::kMehrereKlassen;
        for (CKurs* k : {p.de, p.ma, p.gemischt}) k->m_TeilOpt->m_aSperren.assign(4, 0);
        return p;
    }

    CFensterTeilOpt m_Fenster;
    DokumentGeaendertFn m_VorherGeaendert = nullptr;
};

TEST_F(TeilOptUebernahmeTest, NewBandsTakeTheSmallestFreeNamesAndBecomeFixedCourseBands)
{
    CUnt& de = Kurs(1, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(2, m_Schule.ma, {m_Schule.k1a});
    CUnt& sp = Kurs(3, m_Schule.sp, {m_Schule.k1b});
    CUnt& alt = Kurs(9, m_Schule.sp, {m_Schule.k2a});
    ModellKursBand("T1", {&alt});
    ModellKursBand("T3", {&alt});
    for (int i = 0; i < 3; ++i) AddNeuesBand(m_Fenster.m_apBaender, 0);
    TeilKurs(de, 1, 4);
    TeilKurs(ma, 1, 2);
    TeilKurs(sp, 3, 5);  // band 2 stays empty
    SetAktuellePeriode(1);

    EXPECT_EQ(ApplyBands(m_Fenster), IDYES);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bänder speichern ?");
    EXPECT_TRUE(g_bUebernahmeGeaendert);
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 4U);  // no sequence for the empty band
    CUntFolg* erstes = Folge("T2");
    CUntFolg* drittes = Folge("T4");
    ASSERT_NE(erstes, nullptr);
    ASSERT_NE(drittes, nullptr);
    EXPECT_EQ(erstes->m_apUnterrichte, (std::vector<CUnt*>{&de, &ma}));
    EXPECT_EQ(drittes->m_apUnterrichte, (std::vector<CUnt*>{&sp}));
    EXPECT_EQ(erstes->m_nGleichzeitig, 2);  // 99 cut to the courses' open periods
    EXPECT_EQ(drittes->m_nGleichzeitig, 5);
    for (const CUntFolg* folge : {erstes, drittes}) {
        EXPECT_EQ(folge->m_cArt, CUntFolg::kKursband);
        EXPECT_NE(folge->m_nFlags1 & CUntFolg::kFixiert, 0);
        EXPECT_EQ(folge->m_nPeriode, 1);
    }
}

TEST_F(TeilOptUebernahmeTest, AGradesTakeOverKeepsTheLessonsOfOtherGrades)
{
    CUnt& eigener = Kurs(1, m_Schule.de, {m_Schule.k1a});
    CUnt& andere = Kurs(2, m_Schule.ma, {m_Schule.k2a});
    CUnt& beide = Kurs(3, m_Schule.sp, {m_Schule.k1a, m_Schule.k2a});
    CUnt& neu = Kurs(4, m_Schule.ma, {m_Schule.k1b});
    CUntFolg& band = ModellKursBand("B", {&eigener, &andere, &beide}, 4);
    AddBandKopie(m_Fenster.m_apBaender, band);
    TeilKurs(neu, 1, 3);
    TeilKurs(eigener, 0);  // left the band in the window

    EXPECT_EQ(ApplyBands(m_Fenster), IDYES);
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    EXPECT_EQ(band.m_apUnterrichte, (std::vector<CUnt*>{&andere, &beide, &neu}));
    EXPECT_EQ(band.m_nGleichzeitig, 3);
    EXPECT_EQ(band.m_strName, "B");

    m_Fenster.m_nJahrgang = 0;  // all grades: the band keeps only the window's courses
    EXPECT_EQ(ApplyBands(m_Fenster), IDYES);
    EXPECT_EQ(band.m_apUnterrichte, (std::vector<CUnt*>{&neu}));
}

TEST_F(TeilOptUebernahmeTest, ChoicesFollowTheAssignmentAndAChoiceWithoutCourseIsOnlyDetached)
{
    CUnt& de = Kurs(1, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(2, m_Schule.ma, {m_Schule.k1a});
    AddNeuesBand(m_Fenster.m_apBaender, 0);
    AddNeuesBand(m_Fenster.m_apBaender, 0);
    TeilKurs(de, 1);
    CKurs& kursMa = TeilKurs(ma, 2);
    CStudent& wechselt = Student("S1", m_Schule.k1a);
    CStudent& ohne = Student("S2", m_Schule.k1a);
    CWal& w1 = Waehle(wechselt, {{&de, m_Schule.de}, {&ma, m_Schule.ma}}, &de, m_Schule.de);
    CWal& w2 = Waehle(ohne, {{&de, m_Schule.de}, {&ma, m_Schule.ma}}, &de, m_Schule.de);
    Zeile(wechselt, w1, &kursMa);
    Zeile(ohne, w2, nullptr);

    EXPECT_EQ(ApplyBands(m_Fenster), IDYES);
    EXPECT_EQ(w1.m_pKurs, &ma);
    EXPECT_TRUE(Drin(ma, wechselt));
    EXPECT_FALSE(Drin(de, wechselt));
    EXPECT_EQ(w2.m_pKurs, nullptr);
    EXPECT_FALSE(Drin(de, ohne));
    EXPECT_FALSE(Drin(ma, ohne));
}

TEST_F(TeilOptUebernahmeTest, NothingIsWrittenWithoutCoursesInBandsOrWithoutYes)
{
    CUnt& de = Kurs(1, m_Schule.de, {m_Schule.k1a});
    AddNeuesBand(m_Fenster.m_apBaender, 0);
    CKurs& kurs = TeilKurs(de, 0);
    CStudent& student = Student("S1", m_Schule.k1a);
    CWal& wal = Waehle(student, {{&de, m_Schule.de}}, &de, m_Schule.de);
    Zeile(student, wal, nullptr);

    EXPECT_EQ(ApplyBands(m_Fenster), teilopt::kUebernahmeOhneKurse);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    kurs.m_TeilOpt->m_nBand = 1;
    for (const int antwort : {IDNO, IDCANCEL}) {
        testenv::Meldungen().antwort = antwort;
        EXPECT_EQ(ApplyBands(m_Fenster), antwort);
    }
    EXPECT_TRUE(TheDaten().m_apUntFolgen.empty());
    EXPECT_EQ(wal.m_pKurs, &de);
    EXPECT_FALSE(g_bUebernahmeGeaendert);
}

TEST_F(TeilOptUebernahmeTest, AddingMovesALessonsCoursesTogetherAndRefusesOtherGradesOnce)
{
    const Parallel p = ParallelKurse();
    p.de->m_TeilOpt->m_aSperren[2] = CTeilOptKurs::kGesperrt;
    p.ma->m_nFlags |= CKurs::kImBand;

    EXPECT_TRUE(TeilOptKurseHinzufuegen(m_Fenster, {p.de, p.ma, p.gemischt}, 2));
    EXPECT_EQ(teilopt::KursBand(*p.de), 2);
    EXPECT_EQ(teilopt::KursBand(*p.ma), 2);
    EXPECT_EQ(teilopt::KursBand(*p.gemischt), 0);
    EXPECT_EQ(m_Fenster.m_apBaender[1]->m_apKurse, (std::vector<CKurs*>{p.de, p.ma}));
    EXPECT_FALSE(teilopt::IstGesperrt(*p.de, 2));  // the lock for the new band goes
    EXPECT_FALSE(teilopt::IstFixiert(*p.ma));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);  // 10128 once

    m_Fenster.m_bLaeuft = true;  // during a run the lock stays
    p.de->m_TeilOpt->m_aSperren[3] = CTeilOptKurs::kGesperrt;
    EXPECT_TRUE(TeilOptKurseHinzufuegen(m_Fenster, {p.de}, 3));
    EXPECT_TRUE(teilopt::IstGesperrt(*p.de, 3));
    EXPECT_EQ(m_Fenster.m_apBaender[1]->m_apKurse, (std::vector<CKurs*>{p.ma}));
    EXPECT_FALSE(TeilOptKurseHinzufuegen(m_Fenster, {p.de}, 4));  // beyond the bands
    EXPECT_EQ(teilopt::KursBand(*p.de), 3);

    EXPECT_FALSE(TeilOptKurseEntfernen(m_Fenster, {p.de, p.ma}, 1, 1));  // neither stands in band 1
    EXPECT_TRUE(TeilOptKurseEntfernen(m_Fenster, {p.de, p.ma}, 2, 3));
    EXPECT_EQ(teilopt::KursBand(*p.de), 0);
    EXPECT_EQ(teilopt::KursBand(*p.ma), 0);
    EXPECT_TRUE(m_Fenster.m_apBaender[1]->m_apKurse.empty());
}

TEST_F(TeilOptUebernahmeTest, FixingAndLockingFollowTheFirstCourseAndTakeTheLessonAlong)
{
    const Parallel p = ParallelKurse();
    TeilOptKurseHinzufuegen(m_Fenster, {p.de, p.ma}, 2);
    teilopt::SetKursBand(m_Fenster, *p.gemischt, 1, false);

    EXPECT_FALSE(TeilOptKurseFixieren(m_Fenster, {p.de}, 3, 3));  // not in the columns
    EXPECT_TRUE(TeilOptKurseFixieren(m_Fenster, {p.de}, 1, 3));
    EXPECT_TRUE(teilopt::IstFixiert(*p.de));
    EXPECT_TRUE(teilopt::IstFixiert(*p.ma));
    EXPECT_TRUE(m_Fenster.m_bGeaendert);
    testenv::Meldungen().Clear();
    EXPECT_TRUE(TeilOptKurseFixieren(m_Fenster, {p.de, p.gemischt}, 1, 3));  // the first was fixed: all released
    EXPECT_FALSE(teilopt::IstFixiert(*p.ma));
    EXPECT_FALSE(teilopt::IstFixiert(*p.gemischt));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    m_Fenster.m_bGeaendert = false;
    EXPECT_TRUE(TeilOptKurseSperren(m_Fenster, {p.ma}, 1, 3));
    for (CKurs* k : {p.de, p.ma}) {
        EXPECT_TRUE(teilopt::IstGesperrt(*k, 1));
        EXPECT_FALSE(teilopt::IstGesperrt(*k, 2));  // never for its own band
        EXPECT_TRUE(teilopt::IstGesperrt(*k, 3));
    }
    EXPECT_TRUE(m_Fenster.m_bGeaendert);
    EXPECT_TRUE(TeilOptKurseSperren(m_Fenster, {p.de}, 3, 3));
    EXPECT_FALSE(teilopt::IstGesperrt(*p.de, 3));
    EXPECT_TRUE(teilopt::IstGesperrt(*p.de, 1));
}

TEST_F(TeilOptUebernahmeTest, FavourableBandsBringNoNewCollisionAndTheCourseStaysWhereItWas)
{
    CUnt& a = Kurs(1, m_Schule.de, {m_Schule.k1a}, m_Schule.hugo);
    CUnt& b = Kurs(2, m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo);
    CUnt& c = Kurs(3, m_Schule.sp, {m_Schule.k1a}, m_Schule.maier);
    for (int i = 0; i < 4; ++i) AddNeuesBand(m_Fenster.m_apBaender, 0);
    m_Fenster.m_nBaender = 4;
    CKurs* kurse[] = {&TeilKurs(a, 0), &TeilKurs(b, 0), &TeilKurs(c, 0)};
    for (int i = 0; i < 3; ++i) teilopt::SetKursBand(m_Fenster, *kurse[i], i + 1, false);
    CKurs& kurs = *kurse[1];
    TeilOptKurseFixieren(m_Fenster, {&kurs}, 2, 2);
    TeilOptKurseSperren(m_Fenster, {&kurs}, 4, 4);
    m_Fenster.AssignStudenten(5);
    ASSERT_TRUE(m_Fenster.m_aKollisionen.empty());

    // Band 1 holds the same teacher, band 4 is locked.
    EXPECT_EQ(TeilOptGuenstigeBaender(m_Fenster, kurs), (std::vector<int>{3}));
    EXPECT_EQ(teilopt::KursBand(kurs), 2);
    EXPECT_TRUE(teilopt::IstFixiert(kurs));
    EXPECT_EQ(m_Fenster.m_apBaender[1]->m_apKurse, (std::vector<CKurs*>{&kurs}));
    EXPECT_TRUE(m_Fenster.m_aKollisionen.empty());
}

}  // namespace
