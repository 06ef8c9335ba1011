// The class and student pass: day requests, slot requests, the collision
// groups, subject sequence, sites, the clamp and the student's share.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "base/tageswerte.h"
#include "bewertungstest.h"
#include "model/klgruppentabelle.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "optimiser/elstunde.h"

namespace {

// A free class slot with a single lesson in its half-day costs the
// single-lesson constant.
constexpr int kEinzel = 60;

class KlassenDurchlaufTest : public BewertungTest {
protected:
    CUnt& Neu(CKla* kla) { return m_Unterrichte.Neu(1, {kla}); }
    CUnt& Belege(CKla* kla, int slot, char gruppe = 0)
    {
        CUnt& unt = Neu(kla);
        unt.m_cKollision = gruppe;
        stpelschule::Unterrichte::Platziere(unt, 0, slot, {kla});
        return unt;
    }
};

TEST_F(KlassenDurchlaufTest, DayRequestCostsOfTheHalfDay)
{
    Gewichte({{1, 16}});
    CKla* k1a = m_Schule.k1a;
    auto& tage = k1a->m_TagesWerte.m_Tag;
    tage[2] = 1U << CTagesWerte::kGanzerTag;
    tage[3] = 3U << CTagesWerte::kGanzerTag;
    tage[4] = 2U << CTagesWerte::kGanzerTag;
    tage[5] = (6U << CTagesWerte::kGanzerTag) | (1U << elstunde::kVmShift);
    TheBewertung().SetUnt(Neu(k1a), CBewertung::kLeeren);
    struct Fall {
        int tag;
        int wert;
    };
    // Day 5: the +3 bonus on a day with one lesson, and two lessons in the
    // half-day take the single-lesson bonus twice.
    for (const Fall fall : {Fall{1, kEinzel}, Fall{2, 20000}, Fall{3, kEinzel + 16}, Fall{4, kEinzel + 32},
                            Fall{5, -16 - 2 * kEinzel}}) {
        SCOPED_TRACE(fall.tag);
        for (int periode = 1; periode <= 6; ++periode) EXPECT_EQ(Wert(Slot(fall.tag, periode)), fall.wert);
    }
    tage[5] = (6U << CTagesWerte::kGanzerTag) | (2U << elstunde::kVmShift);
    TheBewertung().SetUnt(Neu(k1a), CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(5, 3)), 0);
}

TEST_F(KlassenDurchlaufTest, SlotRequestsOfTheClass)
{
    Gewichte({{1, 16}});
    CKla* k1a = m_Schule.k1a;
    struct Fall {
        int periode;
        std::uint8_t wunsch;
        int wert;
    };
    // A wished slot (+1 to +3) takes no single-lesson cost; +3 inside the
    // half-day costs the inner-slot 50.
    for (const Fall fall : {Fall{1, 1, 20000}, Fall{2, 2, kEinzel + 8}, Fall{2, 3, kEinzel + 4}, Fall{2, 4, -16},
                            Fall{2, 5, -32}, Fall{3, 6, 50 - 128}, Fall{1, 6, -128}}) {
        SCOPED_TRACE(fall.wunsch);
        k1a->m_Zeitwunsch.Empty();
        k1a->m_Zeitwunsch.Set(Slot(1, fall.periode), fall.wunsch);
        TheBewertung().SetUnt(Neu(k1a), CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, fall.periode)), fall.wert);
        EXPECT_EQ(Wert(Slot(2, fall.periode)), kEinzel);
    }
}

TEST_F(KlassenDurchlaufTest, CollisionGroupsWhilePlacing)
{
    CKla* k1a = m_Schule.k1a;
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    struct Fall {
        char eigen;
        char dort;
        int wert;
    };
    for (const Fall fall : {Fall{'1', ' ', 20000}, Fall{'1', '1', kEinzel - 30}, Fall{'1', '2', 20000},
                            Fall{'A', '1', 20000}, Fall{'A', 'B', kEinzel - 30}, Fall{'A', 'A', 20000}}) {
        SCOPED_TRACE((std::string{fall.eigen, fall.dort}));
        k1a->m_aSlots.Dimensionieren(30);
        Belege(k1a, Slot(1, 2), fall.dort);
        CUnt& unt = Neu(k1a);
        unt.m_cKollision = fall.eigen;
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 2)), fall.wert);
        EXPECT_EQ(Wert(Slot(1, 3)), kEinzel + 30);  // a free slot
    }
}

TEST_F(KlassenDurchlaufTest, SubjectSequenceBesideTheNeighbours)
{
    Gewichte({{9, 12}});
    CKla* k1a = m_Schule.k1a;
    k1a->m_Planung.m_nBewOptionen = CStpElPlanung::kFachfolge;
    struct Fall {
        char eigen;
        char nachbar;
        bool selbst;
        int kosten;
    };
    // The cost at the slot after the neighbour: the previous neighbour's part
    // and the free next slot's part (a digit mark beside a free slot costs
    // too: its neighbour reads as mark 0).
    for (const Fall fall : {Fall{'3', 0, true, 24}, Fall{'A', 'A', false, 12}, Fall{0, '3', false, 3},
                            Fall{'A', 'B', false, 0}, Fall{'3', '3', false, 12}, Fall{'3', '4', false, 24}}) {
        SCOPED_TRACE((std::string{fall.eigen, fall.nachbar}));
        k1a->m_aSlots.Dimensionieren(30);
        CUnt& unt = m_Unterrichte.Neu(2, {k1a});
        unt.m_cFolgeKla = fall.eigen;
        if (fall.selbst) {
            stpelschule::Unterrichte::Platziere(unt, 1, Slot(1, 2), {k1a});
        } else {
            Belege(k1a, Slot(1, 2)).m_cFolgeKla = fall.nachbar;
        }
        k1a->m_Planung.m_nBewOptionen = 0;
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        const int ohne = Wert(Slot(1, 3));
        k1a->m_Planung.m_nBewOptionen = CStpElPlanung::kFachfolge;
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 3)) - ohne, fall.kosten);
    }
}

TEST_F(KlassenDurchlaufTest, NeighbourSitesAndTheirBreaks)
{
    Gewichte({{15, 16}});
    CKla* k1a = m_Schule.k1a;
    k1a->m_Planung.m_nBewOptionen = CStpElPlanung::kOrt;
    struct Fall {
        char eigen;
        char nachbar;
        bool pause;
        int kosten;
    };
    for (const Fall fall : {Fall{'1', '2', false, 2 + 16}, Fall{'2', '1', false, 2}, Fall{'1', '2', true, 2},
                            Fall{'1', '1', false, -2}}) {
        SCOPED_TRACE((std::string{fall.eigen, fall.nachbar}));
        k1a->m_aSlots.Dimensionieren(30);
        CZrStunde* zr = TheZeitraster().GetStunde(Slot(1, 3));
        zr->m_nMarken = fall.pause ? CZrStunde::kPauseVor : 0;
        Belege(k1a, Slot(1, 2)).m_OptDaten.m_cDisloz = fall.nachbar;
        CUnt& unt = Neu(k1a);
        unt.m_OptDaten.m_cDisloz = fall.eigen;
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 3)) - Wert(Slot(3, 3)), fall.kosten);
    }
}

TEST_F(KlassenDurchlaufTest, AnAbsentSiteAtTopLevelClosesTheHalfDay)
{
    Gewichte({{15, CGewichtWerte::StufenWert(15, 5)}});
    TheOptimierung().m_bAussenHalbtag = true;
    CKla* k1a = m_Schule.k1a;
    k1a->m_Planung.m_nBewOptionen = CStpElPlanung::kOrt;
    Belege(k1a, Slot(1, 1)).m_OptDaten.m_cDisloz = '1';
    Belege(k1a, Slot(1, 2)).m_OptDaten.m_cDisloz = '1';
    Belege(k1a, Slot(1, 4)).m_OptDaten.m_cDisloz = '2';
    CUnt& unt = Neu(k1a);
    unt.m_OptDaten.m_cDisloz = '2';
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    for (int periode = 1; periode <= 6; ++periode) EXPECT_EQ(Wert(Slot(1, periode)), 20000) << periode;
    EXPECT_EQ(Wert(Slot(2, 3)), kEinzel);
    // At home ('1' wins the half-day) nothing is closed.
    unt.m_OptDaten.m_cDisloz = '1';
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_LT(Wert(Slot(1, 6)), 15000);
}

TEST_F(KlassenDurchlaufTest, StoredScoresAreClamped)
{
    CKla* k1a = m_Schule.k1a;
    struct Fall {
        int w1;
        int w18;
        int wert;
    };
    // A soft day cost of 2 x W[1] is added without the accumulator.
    for (const Fall fall : {Fall{9470, 0, 19000}, Fall{9471, 0, 20000}, Fall{0, 700, -1500}}) {
        SCOPED_TRACE(fall.w1);
        Gewichte({{1, fall.w1}, {18, fall.w18}});
        k1a->m_TagesWerte.m_Tag[1] = fall.w1 != 0 ? 2U << CTagesWerte::kGanzerTag : 0;
        CUnt& unt = Neu(k1a);
        if (fall.w18 != 0) unt.m_Zeitwunsch.Set(Slot(1, 3), 6);
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 3)), fall.wert);
    }
}

TEST_F(KlassenDurchlaufTest, StudentWeightsScaledByTheirShare)
{
    CKla* k1a = m_Schule.k1a;
    k1a->m_nMaennlich = 25;
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    anna->m_pKlasse = k1a;
    anna->m_Planung.m_nSchuelerAnteil = 1;
    anna->m_nStdProTagMax = 0;  // every slot is one lesson above the day's maximum
    CUnt& kurs = m_Unterrichte.Neu(1, {});
    kurs.m_pSchueler = std::make_unique<CUntSchueler>();
    kurs.m_pSchueler->m_apStudenten.push_back(anna);
    struct Fall {
        int w7;
        int kosten;
    };
    for (const Fall fall : {Fall{500, 20}, Fall{20, 1}, Fall{10, 0}}) {
        SCOPED_TRACE(fall.w7);
        Gewichte({{7, fall.w7}});
        TheBewertung().SetUnt(kurs, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(2, 2)), kEinzel + fall.kosten);
    }
}

}  // namespace

namespace {

// The other class rule set (test text letter 38 'B').
class KlassenAltTest : public KlassenDurchlaufTest {
protected:
    void SetUp() override
    {
        KlassenDurchlaufTest::SetUp();
        TheOptimierung().m_strTest.assign(39, ' ');
        TheOptimierung().m_strTest[38] = 'B';
    }
};

TEST_F(KlassenAltTest, SequenceGroupOrderByWeekLetters)
{
    Gewichte({{18, 4}});
    CKla* k1a = m_Schule.k1a;
    CUntFolg folge('3');
    for (const auto& [tag, woche] : {std::pair{2, '1'}, std::pair{4, '9'}}) {
        CUnt& andere = Belege(k1a, Slot(tag, 1));
        andere.m_pFolge = &folge;
        andere.m_OptDaten.m_cWoche = woche;
    }
    CUnt& unt = Neu(k1a);
    unt.m_pFolge = &folge;
    unt.m_OptDaten.m_cWoche = '5';
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    // '5' before the '1' costs 3 W(9,1), after the '9' too; the week
    // position adds 16 on the first and the last day.
    EXPECT_EQ(Wert(Slot(1, 3)), kEinzel + 12 + 16);
    EXPECT_EQ(Wert(Slot(3, 3)), kEinzel);
    EXPECT_EQ(Wert(Slot(5, 3)), kEinzel + 12 + 16);
    // The first rule set reads the sequence positions instead.
    TheOptimierung().m_strTest.clear();
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 3)), kEinzel + 16);
}

TEST_F(KlassenAltTest, GroupRuleOfADividedClass)
{
    CKla* k1a = m_Schule.k1a;
    CKlGruppenTabelle tabelle;
    tabelle.m_aStunden.assign(31, 0);
    tabelle.m_aStunden[Slot(1, 2)] = 0x41;
    tabelle.m_aStunden[Slot(1, 3)] = 0x01;
    tabelle.m_aStunden[Slot(1, 4)] = 0x02;
    k1a->m_cKlGruppe = '1';
    k1a->m_pGruppenTabelle = &tabelle;
    CUnt& unt = Neu(k1a);
    unt.m_nFlags |= CUnt::kSpaeter;
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    k1a->m_pGruppenTabelle = nullptr;
    EXPECT_EQ(Wert(Slot(1, 2)), 20000);
    EXPECT_EQ(Wert(Slot(1, 3)), kEinzel - 25);
    EXPECT_EQ(Wert(Slot(1, 4)), 20000);
    EXPECT_EQ(Wert(Slot(1, 5)), kEinzel + 75);  // letter S on a free group byte
}

}  // namespace

namespace {

TEST_F(KlassenDurchlaufTest, HalfHourLessonBesideAHalfPlacement)
{
    CKla* k1a = m_Schule.k1a;
    CUnt& halb = Neu(k1a);
    halb.m_nFlags |= CUnt::kHalbeStunde;
    CUntStd& dort = stpelschule::Unterrichte::Platziere(halb, 0, Slot(1, 3), {k1a});
    CUnt& unt = Neu(k1a);
    unt.m_nFlags |= CUnt::kHalbeStunde;
    CBewertung& bew = TheBewertung();
    struct Fall {
        std::uint8_t haelfte;  // the half the placement there takes
        bool ersteFrei;
    };
    // The other half stays open; the whole slot is blocked.
    for (const Fall fall : {Fall{CUntStd::kZweiteHaelfte, true}, Fall{CUntStd::kErsteHaelfte, false}}) {
        SCOPED_TRACE(static_cast<int>(fall.haelfte));
        dort.m_nFlags = fall.haelfte;
        bew.SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(bew.HalbZeile(1)[Slot(1, 3)].m_nWert < 15000, fall.ersteFrei);
        EXPECT_EQ(bew.HalbZeile(2)[Slot(1, 3)].m_nWert < 15000, !fall.ersteFrei);
        EXPECT_EQ(bew.HalbZeile(3)[Slot(1, 3)].m_nWert, 20000);
        EXPECT_LT(bew.HalbZeile(3)[Slot(2, 3)].m_nWert, 15000);
    }
}

}  // namespace
