// The partial band optimisation's sub-area: the parameter values and
// weights, the course-pair table, the candidate course list and the
// preparation of bands, courses and student rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/kursbestand.h"
#include "courses/teilopt_ablauf.h"
#include "courses/teilopt_dialog.h"
#include "courses/teilopt_paare.h"
#include "courses/teilopt_schule.h"
#include "courses/teilopt_werte.h"
#include "courses/wahlschule.h"
#include "document/hdoc.h"
#include "document/teilopt_fenster.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kursplanung.h"
#include "model/untfolg.h"

namespace {

TEST(TeilOptWerte, WeightsAreNormalisedToTheLargestAndCollisionsWeighAtLeastSixty)
{
    struct Fall {
        int aMax, aMin, k;
        int max, min, koll;
    };
    const Fall faelle[] = {
        {50, 40, 80, 50, 40, 100},  // v = 100 is the largest
        {50, 40, 10, 100, 80, 60},  // v = 12: 24 % raised to 60
        {50, 50, 80, 50, 50, 100},
        {90, 90, 30, 100, 100, 60},  // v = 37: 41 % raised to 60
        {99, 1, 99, 80, 0, 100},    // v = 123 beyond the slider's range
    };
    for (const Fall& f : faelle) {
        const STeilOptGewichte g = TeilOptGewichte(f.aMax, f.aMin, f.k);
        EXPECT_EQ(g.maxProzent, f.max) << f.aMax << "/" << f.aMin << "/" << f.k;
        EXPECT_EQ(g.minProzent, f.min) << f.aMax << "/" << f.aMin << "/" << f.k;
        EXPECT_EQ(g.kollProzent, f.koll) << f.aMax << "/" << f.aMin << "/" << f.k;
    }
}

TEST(TeilOptWerte, TypedValuesAreClampedToTheirRanges)
{
    struct Fall {
        STeilOptEingaben ein;
        int uebernommen;
        int baender, optZahl, kurseJeBand, aMax, aMin, k, kollisionen;
    };
    const Fall faelle[] = {
        {{1, 12, 2, 0, 0, 0, -1, true}, 0, 2, 9, 3, 1, 1, 1, 0},
        {{0, -1, 150, 120, 120, 120, 1000, true}, 0, 2, 0, 99, 99, 99, 99, 999},
        {{2, 0, 3, 1, 1, 1, 0, true}, 0, 2, 0, 3, 1, 1, 1, 0},            // the valid lower ends
        {{32, 9, 99, 99, 99, 99, 999, true}, 0, 32, 9, 99, 99, 99, 99, 999},  // the valid upper ends
        {{33, 3, 10, 50, 50, 80, 5, true}, 0, 32, 3, 10, 50, 50, 80, 5},  // a band set holds 32 bands
        {{3, 3, 10, 50, 50, 80, 5, true}, 4, 4, 3, 10, 50, 50, 80, 5},    // at least the bands taken over
    };
    for (const Fall& f : faelle) {
        CFensterTeilOpt fenster;
        CKursPlanung planung;
        fenster.m_nUebernommeneBaender = f.uebernommen;
        TeilOptWerteUebernehmen(f.ein, fenster, planung);
        EXPECT_EQ(fenster.m_nBaender, f.baender) << f.ein.baender;
        EXPECT_EQ(fenster.m_nOptZahl, f.optZahl) << f.ein.optZahl;
        EXPECT_EQ(fenster.m_nKurseJeBand, f.kurseJeBand) << f.ein.kurseJeBand;
        EXPECT_EQ(planung.m_aPlanung[5], f.aMax);
        EXPECT_EQ(planung.m_aPlanung[4], f.aMin);
        EXPECT_EQ(fenster.m_nKollGewicht, f.k);
        EXPECT_EQ(fenster.m_nMaxKollisionen, f.kollisionen);
    }
}

TEST(TeilOptPaare, AddingCountsTheStudentsAndJoinsTheRelationsOfBothOrders)
{
    CKursKollMatrix paare(3);
    teilopt::PaarAdd(paare, 0, 2, 1, teilopt::kPaarLehrer);
    teilopt::PaarAdd(paare, 2, 0, 2, teilopt::kPaarMaxEins);
    teilopt::PaarAdd(paare, 0, 2, 0, teilopt::kPaarLehrer);
    EXPECT_EQ(teilopt::PaarStudenten(paare, 0, 2), 3);
    EXPECT_EQ(teilopt::PaarRelationen(paare, 2, 0), teilopt::kPaarLehrer | teilopt::kPaarMaxEins);
    EXPECT_EQ(paare.Get(0, 2), ((teilopt::kPaarLehrer | teilopt::kPaarMaxEins) << 16) | 3);
    EXPECT_EQ(paare.Get(0, 1), 0);
}

TEST_F(TeilOptTest, AStudentWithMoreChoicesThanBandsIsReportedWithTheExcess)
{
    CFa* en = Fach("EN");
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    CUnt& sp = TeilKurs(3, m_Schule.sp);
    CUnt& eng = TeilKurs(4, en);
    CStudent& anna = Student("Anna", m_Schule.k1a);
    for (CUnt* unt : {&de, &ma, &sp, &eng}) Waehle(anna, {{unt, unt->m_apFa.front()}});

    EXPECT_EQ(Vorbereiten(3), 1);
    EXPECT_EQ(m_Meldungen.ueberschrift, 11557);
    ASSERT_TRUE(m_Meldungen.Enthaelt("Student hat zu viele Kurse im Teilbereich"));
    EXPECT_TRUE(m_Meldungen.Enthaelt("Anzahl Kurse: 4"));
    EXPECT_FALSE(m_Meldungen.Enthaelt(" - "));
    const CTeilOptStudent* zeile = Zeile(anna);
    ASSERT_NE(zeile, nullptr);
    EXPECT_NE(zeile->m_nFlags & CTeilOptStudent::kZuViele, 0);
    EXPECT_EQ(zeile->m_nUeberschuss, 1);
    // Only one such student: no box.
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // With four bands nothing is too many.
    m_Meldungen.texte.clear();
    EXPECT_EQ(Vorbereiten(4), 1);
    EXPECT_FALSE(m_Meldungen.Enthaelt("zu viele Kurse"));
    EXPECT_EQ(Zeile(anna)->m_nUeberschuss, 0);
}

TEST_F(TeilOptTest, TwoStudentsWithTooManyCoursesAskWhetherToGoOn)
{
    CFa* en = Fach("EN");
    std::vector<CUnt*> kurse{&TeilKurs(1, m_Schule.de), &TeilKurs(2, m_Schule.ma), &TeilKurs(3, m_Schule.sp),
                             &TeilKurs(4, en)};
    for (const char* name : {"Anna", "Bert"}) {
        CStudent& s = Student(name, m_Schule.k1a);
        for (CUnt* unt : kurse) Waehle(s, {{unt, unt->m_apFa.front()}});
    }
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(Vorbereiten(3), IDCANCEL);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Anzahl Kurse: 4"), std::string::npos);
    EXPECT_EQ(testenv::Meldungen().boxes[0].style & MB_OKCANCEL, MB_OKCANCEL);
}

TEST_F(TeilOptTest, ASingleAlternativeIsFixedAndCountsAWholeStudentOfDemand)
{
    CUnt& de1 = TeilKurs(1, m_Schule.de);
    CUnt& de2 = TeilKurs(2, m_Schule.de);
    CUnt& ma = TeilKurs(3, m_Schule.ma);
    CStudent& anna = Student("Anna", m_Schule.k1a);
    Waehle(anna, {{&ma, m_Schule.ma}});
    Waehle(anna, {{&de1, m_Schule.de}, {&de2, m_Schule.de}});

    Vorbereiten();
    CKurs* kma = K(ma);
    EXPECT_EQ(kma->m_nBedarf, 1);  // 100 before rounding to students
    EXPECT_EQ(kma->m_nFlags & CKurs::kTeilbereich, 0);
    EXPECT_NE(kma->m_TeilOpt->m_nFlags & CTeilOptKurs::kFesteWahl, 0);
    EXPECT_NE(K(de1)->m_nFlags & CKurs::kTeilbereich, 0);
    EXPECT_EQ(K(de1)->m_nBedarf, 1);  // (50 + 50) / 100
    EXPECT_EQ(K(de1)->m_TeilOpt->m_nFlexibilitaet, 2);

    const CTeilOptStudent* zeile = Zeile(anna);
    ASSERT_NE(zeile, nullptr);
    ASSERT_EQ(zeile->m_aWahlen.size(), 2U);
    // The fixed choice sorts first, keeps its course and is flagged.
    EXPECT_EQ(zeile->m_aWahlen[0].m_pKurs, kma);
    EXPECT_NE(zeile->m_aWahlen[0].m_nFlags & CTeilOptWahl::kFest, 0);
    EXPECT_EQ(zeile->m_aWahlen[1].Anzahl(), 2);
    EXPECT_EQ(zeile->m_aWahlen[1].m_pKurs, nullptr);  // choices of several courses start open
    EXPECT_EQ(m_Fenster.m_nMaxAlternativen, 2);
}

TEST_F(TeilOptTest, IdenticalRowsAreMarkedAsDuplicatesAndSortBehindTheirOriginal)
{
    CUnt& de1 = TeilKurs(1, m_Schule.de);
    CUnt& de2 = TeilKurs(2, m_Schule.de);
    CUnt& ma = TeilKurs(3, m_Schule.ma);
    CStudent& anna = Student("Anna", m_Schule.k1a);
    CStudent& bert = Student("Bert", m_Schule.k1a);
    CStudent& carl = Student("Carl", m_Schule.k1a);
    Waehle(anna, {{&de1, m_Schule.de}, {&de2, m_Schule.de}});
    for (CStudent* s : {&bert, &carl}) {
        Waehle(*s, {{&de1, m_Schule.de}, {&de2, m_Schule.de}});
        Waehle(*s, {{&ma, m_Schule.ma}});
    }
    Vorbereiten();
    ASSERT_EQ(m_Fenster.m_aStudenten.size(), 3U);
    const CTeilOptStudent& erste = m_Fenster.m_aStudenten[0];
    EXPECT_EQ(erste.m_pStudent, &bert);  // 2 choices + 2 (one alternative) + 1 (two) + 999
    EXPECT_EQ(erste.m_nSchwierigkeit, 1004);
    EXPECT_EQ(erste.m_nGleiche, 1);
    EXPECT_EQ(erste.m_nFlags & CTeilOptStudent::kDoppelt, 0);
    EXPECT_EQ(m_Fenster.m_aStudenten[1].m_pStudent, &anna);
    EXPECT_EQ(m_Fenster.m_aStudenten[2].m_pStudent, &carl);
    EXPECT_NE(m_Fenster.m_aStudenten[2].m_nFlags & CTeilOptStudent::kDoppelt, 0);
    EXPECT_EQ(m_Fenster.m_aStudenten[2].m_nSchwierigkeit, 5);
    // Popularity: the German choice three times, maths twice.
    EXPECT_EQ(erste.m_aWahlen[0].m_nAnzahl, 2);
    EXPECT_EQ(erste.m_aWahlen[1].m_nAnzahl, 3);
    // The fixed maths choices of the same row are no pair (no second current course).
    EXPECT_EQ(teilopt::PaarStudenten(*m_Fenster.m_pPaare, K(de1)->m_TeilOpt->m_nPosition, K(ma)->m_TeilOpt->m_nPosition), 0);
}

TEST_F(TeilOptTest, CurrentCoursesOfARowMeetInThePairTable)
{
    CUnt& ma = TeilKurs(1, m_Schule.ma);
    CUnt& sp = TeilKurs(2, m_Schule.sp);
    CUnt& de = TeilKurs(3, m_Schule.de);
    CStudent& anna = Student("Anna", m_Schule.k1a);
    Waehle(anna, {{&ma, m_Schule.ma}});
    Waehle(anna, {{&sp, m_Schule.sp}});
    Waehle(Student("Bert", m_Schule.k1a), {{&de, m_Schule.de}});
    Vorbereiten();
    const int pma = K(ma)->m_TeilOpt->m_nPosition;
    const int psp = K(sp)->m_TeilOpt->m_nPosition;
    EXPECT_EQ(teilopt::PaarStudenten(*m_Fenster.m_pPaare, pma, psp), 1);
    // One common student adds to the row's difficulty: 2 + 2 * 2 + 1 + 999.
    EXPECT_EQ(Zeile(anna)->m_nSchwierigkeit, 1006);
}

TEST_F(TeilOptTest, PairsKnowTeachersLessonsAndBandConditions)
{
    CUnt& de = TeilKurs(1, m_Schule.de, m_Schule.hugo);
    CUnt& ma = TeilKurs(2, m_Schule.ma, m_Schule.hugo);
    CUnt& sp = TeilKurs(3, m_Schule.sp, m_Schule.maier);
    CUnt& zwei = koppschule::NeuerUnt(4, {{m_Schule.de, {m_Schule.k1a}, m_Schule.schmidt},
                                          {m_Schule.ma, {m_Schule.k1a}, m_Schule.schmidt}});
    zwei.SetSchuelerListe(1);
    zwei.m_nFlags |= CUnt::kFlagT;
    CBandBed bed;
    bed.m_nMaxKurse = 1;
    bed.m_apKurse = {nullptr};  // resolved below, once the courses exist
    CStudent& anna = Student("Anna", m_Schule.k1a);
    for (CUnt* unt : {&de, &ma, &sp}) Waehle(anna, {{unt, unt->m_apFa.front()}});
    Waehle(anna, {{&zwei, m_Schule.de}});
    Waehle(Student("Bert", m_Schule.k1a), {{&zwei, m_Schule.ma}});
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    bed.m_apKurse = {K(sp), K(de)};
    TheBandBedingungen().push_back(bed);
    m_Fenster.m_nBaender = 4;
    m_Fenster.Prepare(m_Meldungen);

    EXPECT_EQ(Paar(de, ma), teilopt::kPaarLehrer);
    EXPECT_NE(K(de)->m_TeilOpt->m_nFlags & CTeilOptKurs::kGleicherLehrer, 0);
    EXPECT_EQ(K(sp)->m_TeilOpt->m_nFlags & CTeilOptKurs::kGleicherLehrer, 0);
    EXPECT_EQ(Paar(de, sp), teilopt::kPaarMaxEins);
    EXPECT_EQ(Paar(ma, sp), 0);
    CKurs* zweiDe = kursplanung::FindKurs(&zwei, m_Schule.de);
    CKurs* zweiMa = kursplanung::FindKurs(&zwei, m_Schule.ma);
    EXPECT_EQ(teilopt::PaarRelationen(*m_Fenster.m_pPaare, zweiDe->m_TeilOpt->m_nPosition, zweiMa->m_TeilOpt->m_nPosition),
              teilopt::kPaarGleicheUnt);
}

TEST_F(TeilOptTest, ACourseNobodyChoseLeavesTheSubArea)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    CUnt& sp = TeilKurs(3, m_Schule.sp);
    Waehle(Student("Anna", m_Schule.k1a), {{&de, m_Schule.de}});
    Waehle(Student("Bert", m_Schule.k1a), {{&ma, m_Schule.ma}});
    Vorbereiten();
    EXPECT_EQ(m_Fenster.m_apKurse, (std::vector<CKurs*>{K(de), K(ma)}));
    EXPECT_EQ(sp.m_nFlags & CUnt::kFlagT, 0U);
    EXPECT_TRUE(m_Meldungen.Enthaelt("Kurs wurde von keinem Studenten gewählt"));
    EXPECT_TRUE(m_Meldungen.Enthaelt(" SP"));
}

TEST_F(TeilOptTest, OnlyLessonsWithTheSelectionBitAreTakenAndBandsAreMadeUpToTheNumber)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = Kurs(2, m_Schule.ma, {m_Schule.k1a});  // not selected
    Waehle(Student("Anna", m_Schule.k1a), {{&de, m_Schule.de}});
    Vorbereiten(5);
    EXPECT_EQ(m_Fenster.m_apKurse, (std::vector<CKurs*>{K(de)}));
    EXPECT_EQ(K(ma)->m_nFlags & CKurs::kTeilbereich, 0);
    ASSERT_EQ(m_Fenster.m_apBaender.size(), 5U);
    EXPECT_EQ(m_Fenster.m_apBaender[4]->m_nIndex, 4);
    EXPECT_EQ(K(de)->m_TeilOpt->m_aSperren.size(), 6U);
}

TEST_F(TeilOptTest, AChoiceMixingTheSubAreaWithOpenOutsideCoursesStopsTheDialog)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    CUnt& sp = TeilKurs(3, m_Schule.sp);
    CUnt& draussen = Kurs(4, m_Schule.de, {m_Schule.k1a});
    CStudent& anna = Student("Anna", m_Schule.k1a);
    Waehle(anna, {{&de, m_Schule.de}, {&draussen, m_Schule.de}});
    Waehle(anna, {{&ma, m_Schule.ma}});
    Waehle(anna, {{&sp, m_Schule.sp}});
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    const STeilOptEingaben werte{3, 3, 10, 50, 50, 80, 5, true};
    CKursPlanung planung;
    EXPECT_FALSE(TeilOptOk(werte, m_Fenster, planung, m_Meldungen));
    EXPECT_TRUE(m_Fenster.m_bMeldungen);
    EXPECT_TRUE(m_Meldungen.Enthaelt("Kurs nicht im Teilbereich: DE"));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(TeilOptTest, OkNeedsThreeCoursesInTheSubArea)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    CUnt& sp = TeilKurs(3, m_Schule.sp);
    CStudent& anna = Student("Anna", m_Schule.k1a);
    Waehle(anna, {{&de, m_Schule.de}});
    Waehle(anna, {{&ma, m_Schule.ma}});
    const STeilOptEingaben werte{3, 3, 10, 50, 50, 80, 5, true};
    CKursPlanung planung;
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    EXPECT_FALSE(TeilOptOk(werte, m_Fenster, planung, m_Meldungen));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("weniger als 3 Kurse"), std::string::npos);

    testenv::Meldungen().Clear();
    sp.m_nFlags |= CUnt::kFlagT;
    Waehle(anna, {{&sp, m_Schule.sp}});
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    EXPECT_TRUE(TeilOptOk(werte, m_Fenster, planung, m_Meldungen));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_Fenster.m_nKollGewichtProzent, 100);
}

TEST_F(TeilOptTest, AGradeWithoutOpenPeriodsFallsBackToAllAndNoneLeftIsReportedUnlessReopened)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = Kurs(2, m_Schule.ma, {m_Schule.k2a});
    ModellKursBand("B1", {&de});

    ASSERT_TRUE(m_Fenster.FillKursListe());
    EXPECT_EQ(m_Fenster.m_nJahrgang, 0);  // grade 1 has nothing left
    EXPECT_EQ(m_Fenster.m_apKurse, (std::vector<CKurs*>{K(ma)}));
    // The model's band keeps its periods; the working copy is the one reconciled.
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_nGleichzeitig, 1);

    ma.m_nStunden = 0;
    EXPECT_FALSE(m_Fenster.FillKursListe());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("bereits alle Kurse in Bändern"), std::string::npos);
    m_Fenster.m_bWiederOffen = true;
    EXPECT_FALSE(m_Fenster.FillKursListe());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(TeilOptTest, StudentsWithoutClassAreReportedForTheFirstTwo)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    Waehle(Student("Anna", m_Schule.k1a), {{&de, m_Schule.de}});
    for (const char* name : {"X1", "X2", "X3"}) Student(name);
    ASSERT_TRUE(m_Fenster.FillKursListe());
    EXPECT_TRUE(m_Fenster.m_bMeldungen);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Student ohne Klasse"), std::string::npos);
}

TEST_F(TeilOptTest, BandsTakenOverBringTheirCoursesBackFixedWhenReopened)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    ModellKursBand("B1", {&de});
    m_Fenster.m_nJahrgang = 1;
    m_Fenster.m_astrUebernahme = {"B1"};

    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, true));
    EXPECT_EQ(m_Fenster.m_nUebernommeneBaender, 1);
    ASSERT_EQ(m_Fenster.m_apKurse.size(), 2U);
    EXPECT_EQ(m_Fenster.m_apKurse[1], K(de));
    EXPECT_EQ(K(de)->m_TeilOpt->m_nBand, 1);
    EXPECT_NE(K(de)->m_TeilOpt->m_nFlags & CTeilOptKurs::kAusBand, 0);

    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    EXPECT_TRUE(m_Fenster.m_astrUebernahme.empty());
    EXPECT_EQ(m_Fenster.m_nUebernommeneBaender, 0);
    EXPECT_EQ(m_Fenster.m_apKurse, (std::vector<CKurs*>{K(ma)}));
    (void)ma;
}

TEST_F(TeilOptTest, BandConditionGroupsLimitTheirCoursesPerBand)
{
    CFa* en = Fach("EN");
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    CUnt& sp = TeilKurs(3, m_Schule.sp);
    CUnt& eng = TeilKurs(4, en);
    const char* namen[] = {"A", "B", "C", "D"};
    int i = 0;
    for (CUnt* unt : {&de, &ma, &sp, &eng}) Waehle(Student(namen[i++], m_Schule.k1a), {{unt, unt->m_apFa.front()}});
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    CBandBed zwei;
    zwei.m_nMaxKurse = 2;
    zwei.m_apKurse = {K(de), K(ma), K(sp)};
    CBandBed zuGross;  // a maximum that is no restriction
    zuGross.m_nMaxKurse = 3;
    zuGross.m_apKurse = {K(de), K(ma), K(sp)};
    TheBandBedingungen() = {zwei, zuGross};
    m_Fenster.m_nBaender = 3;
    m_Fenster.Prepare(m_Meldungen);
    ASSERT_EQ(m_Fenster.m_aBandBed.size(), 1U);
    EXPECT_NE(K(sp)->m_TeilOpt->m_nFlags & CTeilOptKurs::kInBandBed, 0);
    EXPECT_EQ(K(eng)->m_TeilOpt->m_nFlags & CTeilOptKurs::kInBandBed, 0);

    CKursBand& band = *m_Fenster.m_apBaender[0];
    band.AddKurs(K(de));
    EXPECT_TRUE(m_Fenster.CheckBandBed(band, *K(ma)));  // two of the group
    band.AddKurs(K(ma));
    EXPECT_FALSE(m_Fenster.CheckBandBed(band, *K(sp)));  // a third
    EXPECT_TRUE(m_Fenster.CheckBandBed(band, *K(eng)));  // not in the group
}

TEST_F(TeilOptTest, TheSelectionBitChangesOverARowRange)
{
    CUnt& de = Kurs(1, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(2, m_Schule.ma, {m_Schule.k1a});
    CUnt& sp = Kurs(3, m_Schule.sp, {m_Schule.k1a});
    std::vector<CUnt*> unt{&de, &ma, &sp};
    struct Fall {
        std::vector<bool> vorher;
        ETeilOptAuswahl art;
        bool nachher;
    };
    const Fall faelle[] = {
        {{true, true, true}, ETeilOptAuswahl::Leertaste, false},
        {{true, false, true}, ETeilOptAuswahl::Leertaste, true},
        {{true, false, false}, ETeilOptAuswahl::Geklickt, false},  // the clicked row had it
        {{false, true, true}, ETeilOptAuswahl::Geklickt, true},
        {{true, true, false}, ETeilOptAuswahl::Punkt, false},
    };
    for (const Fall& f : faelle) {
        std::vector<CKurs*> zeilen;
        for (std::size_t i = 0; i < unt.size(); ++i) {
            if (f.vorher[i]) {
                unt[i]->m_nFlags |= CUnt::kFlagT;
            } else {
                unt[i]->m_nFlags &= ~CUnt::kFlagT;
            }
            zeilen.push_back(K(*unt[i]));
        }
        TeilOptAuswahlAendern(zeilen, f.art);
        for (CKurs* kurs : zeilen) EXPECT_EQ(IstTeilOptAuswahl(*kurs), f.nachher) << static_cast<int>(f.art);
    }
    // A change of the bits marks the document modified; none leaves it alone.
    CHDoc doc;
    TeilOptAuswahlAendern({K(de)}, ETeilOptAuswahl::Punkt);
    EXPECT_FALSE(doc.IsModified());
    TeilOptAuswahlAendern({K(de)}, ETeilOptAuswahl::Leertaste);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TeilOptTest, TheRequiredBandsAreTheMostChoicesOrTheMostCoursesOfOneTeacher)
{
    CUnt& de = TeilKurs(1, m_Schule.de, m_Schule.hugo);
    CUnt& ma = TeilKurs(2, m_Schule.ma, m_Schule.hugo);
    CUnt& sp = TeilKurs(3, m_Schule.sp, m_Schule.hugo);
    CUnt& aus = Kurs(4, m_Schule.de, {m_Schule.k1a}, m_Schule.maier);  // not selected
    CStudent& anna = Student("Anna", m_Schule.k1a);
    Waehle(anna, {{&de, m_Schule.de}, {&aus, m_Schule.de}});
    Waehle(anna, {{&ma, m_Schule.ma}});
    Waehle(Student("Bert", m_Schule.k1a), {{&aus, m_Schule.de}});
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));

    STeilOptZaehler z = TeilOptZaehlen(m_Fenster, true, {});
    EXPECT_EQ(z.kurse, 4);
    EXPECT_EQ(z.selektiert, 3);
    EXPECT_EQ(z.studenten, 2);
    EXPECT_EQ(z.erforderlich, 3);  // Hugo's three courses
    EXPECT_EQ(z.gruppenSumme, 2);  // the choices of German and maths
    EXPECT_EQ(z.BelegungText(), " 50% (1/2)");

    K(sp)->m_pLe = m_Schule.maier;
    K(ma)->m_pLe = nullptr;  // courses without teacher count together
    z = TeilOptZaehlen(m_Fenster, true, z);
    EXPECT_EQ(z.erforderlich, 2);  // Anna's two choices
    EXPECT_EQ(z.BelegungText(), " 50% (1/2)");
    EXPECT_EQ(STeilOptZaehler{}.BelegungText(), " 0");
}

TEST_F(TeilOptTest, TakingBandsOverCleansTheListAndRefusesACourseInTwoBands)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    CUnt& sp = TeilKurs(3, m_Schule.sp);
    CUnt& zwei = Kurs(4, m_Schule.sp, {m_Schule.k2a});
    zwei.m_nStunden = 3;
    for (CUnt* unt : {&de, &ma, &sp}) unt->m_nStunden = 3;
    ModellKursBand("A", {&de, &ma});
    ModellKursBand("B", {&ma, &sp});
    ModellKursBand("C", {&sp});
    ModellKursBand("Z", {&zwei});  // another grade
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    m_Fenster.m_apBaender.push_back(std::make_unique<CKursBand>());  // no courses
    TeilOptBaenderBereinigen(m_Fenster);
    ASSERT_EQ(m_Fenster.m_apBaender.size(), 3U);

    std::string doppelt;
    EXPECT_FALSE(TeilOptBaenderMarkieren(m_Fenster, {true, true, false}, doppelt));
    EXPECT_EQ(doppelt, "MA");
    EXPECT_TRUE(m_Fenster.m_apBaender[0]->IsUebernommen());
    EXPECT_FALSE(m_Fenster.m_apBaender[1]->IsUebernommen());

    ASSERT_TRUE(TeilOptBaenderMarkieren(m_Fenster, {true, false, true}, doppelt));
    EXPECT_EQ(m_Fenster.m_nUebernommeneBaender, 2);
    EXPECT_EQ(TeilOptBaenderUebernehmen(m_Fenster, 1), 2);
    EXPECT_EQ(m_Fenster.m_astrUebernahme, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(K(sp)->m_TeilOpt->m_nBand, 2);
    EXPECT_NE(K(de)->m_TeilOpt->m_nFlags & CTeilOptKurs::kAusBand, 0);
    EXPECT_EQ(TeilOptBaenderUebernehmen(m_Fenster, 5), 5);
}

}  // namespace
