// The partial band optimisation's student assignment: the cost of one
// placement, the assignment over passes, the collisions, the score and the
// store of band solutions.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "courses/teilopt_paare.h"
#include "document/teilopt_fenster.h"
#include "model/kurs.h"
#include "model/le.h"

namespace {

// A small sub-area: courses with bands, weights and student rows.
struct Teilbereich {
    explicit Teilbereich(int baender = 3)
    {
        f.m_nBaender = baender;
        f.m_nMaxGewichtProzent = 50;
        f.m_nMinGewichtProzent = 40;
        f.m_nKollGewichtProzent = 100;
        f.m_nMaxAlternativen = 2;
    }

    CKurs& Kurs(int band, int minimum = 0, int maximum = 999, int bedarf = 0)
    {
        kurse.push_back(std::make_unique<CKurs>());
        CKurs& kurs = *kurse.back();
        kurs.m_nFlags = CKurs::kTeilbereich;
        kurs.m_nMinimum = minimum;
        kurs.m_nMaximum = maximum;
        kurs.m_nBedarf = bedarf;
        kurs.m_TeilOpt.emplace();
        kurs.m_TeilOpt->m_nBand = static_cast<std::uint8_t>(band);
        kurs.m_TeilOpt->m_nPosition = static_cast<int>(f.m_apKurse.size());
        f.m_apKurse.push_back(&kurs);
        return kurs;
    }

    static CTeilOptWahl Wahl(std::vector<CKurs*> alternativen, std::uint8_t flags = 0)
    {
        CTeilOptWahl wahl;
        wahl.m_apKurse = std::move(alternativen);
        wahl.m_apAlternativen.resize(wahl.m_apKurse.size(), nullptr);
        wahl.m_nFlags = flags;
        if (wahl.Anzahl() == 1) wahl.m_pKurs = wahl.m_apKurse.front();
        return wahl;
    }

    CTeilOptStudent& Zeile(std::vector<CTeilOptWahl> wahlen)
    {
        CTeilOptStudent zeile;
        zeile.m_aWahlen = std::move(wahlen);
        f.m_aStudenten.push_back(std::move(zeile));
        return f.m_aStudenten.back();
    }

    static int Studenten(const CKurs& kurs) { return kurs.m_nSchueler; }

    CFensterTeilOpt f;
    std::vector<std::unique_ptr<CKurs>> kurse;
};

TEST(TeilOptZuordnung, CostOfOnePlacement)
{
    struct Fall {
        const char* name;
        int band, minimum, maximum, bedarf, studenten;
        int alternativen;
        std::uint8_t flags;
        bool ersterDurchgang;
        int popularitaet;
        bool zweiterImBand;
        int kosten;
    };
    const Fall faelle[] = {
        {"one alternative costs nothing", 1, 5, 9, 3, 4, 1, 0, false, 0, false, 0},
        {"one alternative sharing a band", 1, 5, 9, 3, 4, 1, 0, false, 0, true, 100},
        {"below minimum is cut to zero", 1, 5, 9, 10, 0, 2, 0, true, 20, false, 0},
        {"at the maximum", 1, 2, 4, 3, 3, 2, 0, false, 0, false, 8 + 12 + 1},
        {"above the maximum", 1, 2, 4, 3, 5, 2, 0, false, 0, false, 8 + 50 + 3},
        {"at the minimum while sharing a band", 1, 2, 99, 0, 1, 2, 0, false, 0, true, 100 + 8 - 1 + 2},
        {"first pass: low popularity halves the minimum", 1, 10, 99, 0, 4, 2, 0, true, 8, false, 8 + 5 - 4},
        {"an outside course counts like alternatives", 1, 0, 99, 0, 2, 1, CTeilOptWahl::kAussenOffen, false, 0, false, 8 + 3},
        {"no band never collides", 0, 0, 99, 5, 0, 2, 0, false, 0, true, 8 + 1 - 5},
    };
    for (const Fall& fall : faelle) {
        Teilbereich t;
        CKurs& kurs = t.Kurs(fall.band, fall.minimum, fall.maximum, fall.bedarf);
        CKurs& anderer = t.Kurs(fall.band);
        kurs.m_nSchueler = fall.studenten;
        std::vector<CKurs*> alternativen(static_cast<std::size_t>(fall.alternativen), &kurs);
        CTeilOptWahl wahl = Teilbereich::Wahl(alternativen, fall.flags);
        wahl.m_nAnzahl = fall.popularitaet;
        CTeilOptWahl erste = Teilbereich::Wahl({&anderer});
        STeilOptZuordnung& z = t.f.m_Zuordnung;
        z.m_aZaehler.resize(4);
        z.m_nDurchgaenge = 5;
        z.m_nDurchgang = fall.ersterDurchgang ? 5 : 4;
        if (fall.zweiterImBand) t.f.KostenZuordnung(erste, &anderer);
        const int vorher = z.m_nSumme;
        t.f.KostenZuordnung(wahl, &kurs);
        EXPECT_EQ(wahl.m_nKosten, fall.kosten) << fall.name;
        EXPECT_EQ(z.m_nSumme - vorher, fall.kosten) << fall.name;
    }
}

TEST(TeilOptZuordnung, StudentsAvoidTheBandOfTheirFixedCourse)
{
    Teilbereich t;
    CKurs& fest = t.Kurs(1);
    CKurs& gleichesBand = t.Kurs(1);
    CKurs& frei = t.Kurs(2);
    for (int i = 0; i < 4; ++i) t.Zeile({Teilbereich::Wahl({&fest}), Teilbereich::Wahl({&gleichesBand, &frei})});
    t.f.AssignStudenten(5);
    EXPECT_EQ(t.Studenten(fest), 4);
    EXPECT_EQ(t.Studenten(frei), 4);
    EXPECT_EQ(t.Studenten(gleichesBand), 0);
    EXPECT_TRUE(t.f.m_aKollisionen.empty());
    for (const CTeilOptStudent& zeile : t.f.m_aStudenten) EXPECT_EQ(zeile.m_aWahlen[1].m_pKurs, &frei);
}

TEST(TeilOptZuordnung, StudentsSpreadOverAlternativesByMaximum)
{
    Teilbereich t;
    CKurs& a = t.Kurs(1, 0, 3, 3);
    CKurs& b = t.Kurs(2, 0, 3, 3);
    for (int i = 0; i < 6; ++i) t.Zeile({Teilbereich::Wahl({&a, &b})});
    t.f.AssignStudenten(5);
    EXPECT_EQ(t.Studenten(a), 3);
    EXPECT_EQ(t.Studenten(b), 3);
    EXPECT_EQ(t.f.m_nUeberMaximum, 0);
    EXPECT_EQ(t.f.m_nQuadratUeberschuss, 0);
}

TEST(TeilOptZuordnung, TwoFixedCoursesInOneBandMakeAStudentCollision)
{
    Teilbereich t;
    CKurs& a = t.Kurs(1);
    CKurs& b = t.Kurs(1);
    t.Zeile({Teilbereich::Wahl({&a}), Teilbereich::Wahl({&b})});
    t.f.AssignStudenten(5);
    ASSERT_EQ(t.f.m_aKollisionen.size(), 1U);
    EXPECT_EQ(t.f.m_aKollisionen[0].m_nArt, CTeilOptKollision::kStudent);
    EXPECT_EQ(a.m_TeilOpt->m_nKollisionen, 1);
    EXPECT_EQ(b.m_TeilOpt->m_nKollisionen, 1);

    // Courses of one lesson may share a band.
    t.f.m_pPaare = std::make_unique<CKursKollMatrix>(2);
    teilopt::PaarAdd(*t.f.m_pPaare, 0, 1, 0, teilopt::kPaarGleicheUnt);
    t.f.AssignStudenten(5);
    EXPECT_TRUE(t.f.m_aKollisionen.empty());
}

TEST(TeilOptZuordnung, OutsideChoiceStaysWithoutCourseWhenEveryCourseIsDear)
{
    Teilbereich t;
    CKurs& fest = t.Kurs(1);
    CKurs& teuer = t.Kurs(1);
    t.Zeile({Teilbereich::Wahl({&fest}), Teilbereich::Wahl({&teuer}, CTeilOptWahl::kAussenOffen)});
    t.f.m_aStudenten[0].m_aWahlen[1].m_pKurs = nullptr;
    t.f.AssignStudenten(5);
    EXPECT_EQ(t.f.m_aStudenten[0].m_aWahlen[1].m_pKurs, nullptr);
    EXPECT_EQ(t.Studenten(teuer), 0);
    EXPECT_TRUE(t.f.m_aKollisionen.empty());
}

TEST(TeilOptZuordnung, StatisticsOfCourseSizes)
{
    Teilbereich t;
    CKurs& klein = t.Kurs(1, 4, 99, 0);   // 1 student, minimum 4
    CKurs& voll = t.Kurs(2, 0, 2, 1);     // 5 students, maximum 2, demand 1
    CKurs& ohneBand = t.Kurs(0, 9, 99, 0);  // below minimum but in no band
    CKurs& draussen = t.Kurs(3, 0, 0, 0);
    draussen.m_nFlags = 0;  // no longer in the sub-area
    t.Zeile({Teilbereich::Wahl({&klein}), Teilbereich::Wahl({&draussen})});
    for (int i = 0; i < 5; ++i) t.Zeile({Teilbereich::Wahl({&voll})});
    t.f.AssignStudenten(5);
    (void)ohneBand;
    EXPECT_EQ(t.f.m_nUnterMinimum, 1);
    EXPECT_EQ(t.f.m_nGroessterMangel, 3);
    EXPECT_EQ(t.f.m_nUeberMaximum, 1);
    EXPECT_EQ(t.f.m_nGroessterUeberschuss, 3);
    EXPECT_EQ(t.f.m_nQuadratUeberschuss, 1 + 16);  // each course over its demand adds its square
}

TEST(TeilOptZuordnung, TeacherCollisionsOncePerLaterCourse)
{
    Teilbereich t;
    CLe lehrer;
    t.f.m_apBaender.push_back(std::make_unique<CKursBand>());
    CKursBand& band = *t.f.m_apBaender.back();
    CKurs& a = t.Kurs(1);
    CKurs& b = t.Kurs(1);
    CKurs& c = t.Kurs(1);
    for (CKurs* k : {&a, &b, &c}) {
        k->m_pLe = &lehrer;
        k->m_TeilOpt->m_pBand = &band;
    }
    t.f.KollisionenSuchen();
    ASSERT_EQ(t.f.m_aKollisionen.size(), 2U);  // b with a, c with a
    EXPECT_EQ(t.f.m_aKollisionen[1].m_pKurs2, &c);
    EXPECT_EQ(band.m_nKollisionen, 2);
    EXPECT_EQ(a.m_TeilOpt->m_nKollisionen, 2);

    lehrer.m_nLeFlagsA |= CLe::kPlatzhalter;
    t.f.KollisionenSuchen();
    EXPECT_TRUE(t.f.m_aKollisionen.empty());
    EXPECT_EQ(band.m_nKollisionen, 0);
}

TEST(TeilOptLoesungen, ScoreOfABandSolution)
{
    struct Fall {
        STeilOptBewertung b;
        int wert;
    };
    const Fall faelle[] = {
        {{}, 0},
        {{0, 0, 0, 0, 0, 0, 2}, 2000},  // two alternative entries without a band
        {{400, 0, 0, 0, 0, 0, 0}, 90 * 400 / 100},
        {{3, 0, 0, 0, 0, 0, 0}, 2},  // rounds toward zero
        {{0, 2, 1, 0, 0, 0, 0}, 40 * (2 + 3)},
        {{0, 0, 0, 2, 4, 0, 0}, 50 * (6 + 4)},
        {{0, 0, 0, 0, 0, 3, 0}, 6 * 100 * 3},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(TeilOptWert(fall.b, 50, 40, 100), fall.wert);
}

TEST(TeilOptLoesungen, StoreKeepsFilledSlotsFirstInScoreOrder)
{
    Teilbereich t;
    CKurs& kurs = t.Kurs(1);
    const int werte[] = {30, 10, 30, 20};
    for (int i = 0; i < 4; ++i) {
        kurs.m_TeilOpt->m_nBand = static_cast<std::uint8_t>(i + 1);
        t.f.LoesungSpeichern({0, 0, 0, werte[i], i + 1});
    }
    ASSERT_EQ(t.f.m_aLoesungen.size(), 10U);
    const int nummern[] = {2, 4, 1, 3};  // equal scores keep their order
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.f.m_aLoesungen[static_cast<std::size_t>(i)].m_nNummer, nummern[i]);
        EXPECT_EQ(kurs.m_TeilOpt->m_aLoesungsBaender[static_cast<std::size_t>(i)], nummern[i]);  // bands travel along
    }
    EXPECT_EQ(t.f.m_aLoesungen[4].m_nNummer, 0);
}

TEST(TeilOptLoesungen, EvaluatePlacesBandlessCoursesOnlyForTheScore)
{
    Teilbereich t;
    CKurs& a = t.Kurs(1, 0, 99, 5);
    CKurs& b = t.Kurs(2, 0, 99, 5);
    CKurs& ohne = t.Kurs(0, 0, 99, 5);
    t.Zeile({Teilbereich::Wahl({&a, &ohne})});
    t.Zeile({Teilbereich::Wahl({&b, &ohne})});
    t.Zeile({Teilbereich::Wahl({&a, &b})});
    t.f.m_aStudenten[2].m_aMuster.resize(3);
    t.f.Evaluate(0);
    // The course goes into the emptiest band for the score and leaves it again.
    EXPECT_EQ(t.f.m_aLoesungen[0].m_nWert, 0);
    EXPECT_EQ(t.f.m_aLoesungen[0].m_nNummer, 1);
    EXPECT_EQ(ohne.m_TeilOpt->m_aLoesungsBaender[0], 3);
    EXPECT_EQ(ohne.m_TeilOpt->m_nBestesBand, 3);
    EXPECT_EQ(ohne.m_TeilOpt->m_nBand, 0);
    EXPECT_EQ(t.f.m_nBesterWert, 0);
    EXPECT_EQ(t.f.m_aStudenten[2].m_nMusterBehalten, 2);

    // A course a row placed keeps its band.
    t.f.KursInBand(ohne, 2);
    ohne.m_TeilOpt->m_pPlatzierZeile = &t.f.m_aStudenten[0];
    t.f.Evaluate(0);
    EXPECT_EQ(ohne.m_TeilOpt->m_nBand, 2);
    EXPECT_EQ(t.f.m_aLoesungen[1].m_nNummer, 2);  // equal score after the first
    EXPECT_EQ(ohne.m_TeilOpt->m_aLoesungsBaender[1], 2);
}

TEST(TeilOptLoesungen, EvaluateLeavesTheSearchsAlternativesAndSetAsideChoices)
{
    Teilbereich t;
    CKurs& a = t.Kurs(1);
    CKurs& b = t.Kurs(2);
    CTeilOptStudent& zeile = t.Zeile({Teilbereich::Wahl({&a, &b})});
    zeile.m_aBeiseite.push_back(Teilbereich::Wahl({&a}));
    zeile.m_aWahlen[0].m_pVersuch = &b;
    t.f.Evaluate(1);
    ASSERT_EQ(zeile.m_aWahlen.size(), 1U);
    ASSERT_EQ(zeile.m_aBeiseite.size(), 1U);
    EXPECT_EQ(zeile.m_aWahlen[0].m_pVersuch, &b);
    EXPECT_EQ(zeile.m_aWahlen[0].m_pKurs, nullptr);
    EXPECT_EQ(t.Studenten(a), 1);  // the set-aside choice took part
    EXPECT_EQ(t.Studenten(b), 1);
}

}  // namespace
