// The room optimisation: rooms along the alternative chains, room blocks
// with the capacity check, the cycle's fields, the settings it hands to the
// room choice, and the re-placement stage of the swap optimisation.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/listdialogzeile.h"
#include "model/opteinstellungen.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/raumzuordnung.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumersetzen.h"
#include "optimiser/raumoptimierung.h"
#include "optimiser/raumoptstart.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "sechsperioden.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

class RaumOptTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 6, 0);
        m_pVorher = OptimiererAnmelden();
        SetPlanVorbereitung(2);
        CRaumOptimierung& opt = TheRaumOptimierung();
        opt.Vergessen();
        opt.m_bFixierte = true;
        opt.m_bDislozierte = true;
        opt.m_bKapazitaet = false;
        opt.m_nKettenTiefe = CRaumOptimierung::kKetteEins;
    }
    void TearDown() override
    {
        TheRaumOptimierung().Vergessen();
        TheUntListe().DeleteAll();
        SetPlanVorbereitung(0);
        SetOptimiererDienste(m_pVorher);
        SchulTest::TearDown();
    }

    // A lesson of the list with one room row planned in `raum`, placed at
    // the slots (in the cells of its class and teacher), without rooms.
    CUnt& Neu(int nummer, CKla* kla, CLe* le, CRaum* raum, std::initializer_list<int> slots, std::uint32_t flags = 0)
    {
        CUnt& unt = untlisteschule::Neu(nummer, {kla}, {le});
        unt.m_nFlags |= flags;
        const auto n = static_cast<int>(slots.size());
        unt.m_nStunden = static_cast<std::uint8_t>(n);
        unt.m_nRaumStunden = static_cast<std::uint8_t>(n);
        CUntRaumZeile zeile;
        zeile.m_pRaum = raum;
        unt.m_aRaumZeilen.push_back(zeile);
        unt.m_aStd.resize(static_cast<std::size_t>(3 * n));
        std::size_t i = 0;
        for (const int slot : slots) {
            CUntStd& std = unt.m_aStd[i++];
            std.m_nStunde = static_cast<std::int16_t>(slot);
            std.m_apRaeume.assign(1, nullptr);
            for (CStpEl* element : {static_cast<CStpEl*>(kla), static_cast<CStpEl*>(le)}) {
                if (element != nullptr) element->m_aSlots[static_cast<std::size_t>(slot)].m_pUnt = &unt;
            }
        }
        return unt;
    }
    // The rooms of the lesson's hours in the order of its entries.
    static std::vector<CRaum*> Raeume(const CUnt& unt)
    {
        std::vector<CRaum*> raeume;
        for (int i = 0; i < unt.m_nStunden; ++i) raeume.push_back(unt.m_aStd[static_cast<std::size_t>(i)].m_apRaeume.at(0));
        return raeume;
    }

    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(RaumOptTest, RoomsFollowTheChainAndTheOccupiedRoomPassesOn)
{
    CRaum* r101 = m_Schule.r101;
    CRaum* r102 = m_Schule.r102;
    CUnt& a = Neu(1, m_Schule.k1a, m_Schule.hugo, r101, {Slot(1, 1), Slot(1, 3)});
    CUnt& b = Neu(2, m_Schule.k1b, m_Schule.maier, r101, {Slot(1, 1)});
    // A room left from before is freed first.
    b.m_aStd[0].m_apRaeume[0] = m_Schule.turnhalle;
    m_Schule.turnhalle->m_aSlots[Slot(1, 1)].m_pUnt = &b;
    CRaumOptimierung& opt = TheRaumOptimierung();
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(Raeume(a), (std::vector<CRaum*>{r101, r101}));
    // B finds R101 taken at depth 1 and its alternative R102 at depth 40.
    EXPECT_EQ(Raeume(b), (std::vector<CRaum*>{r102}));
    EXPECT_EQ(r101->m_aSlots[Slot(1, 1)].m_pUnt, &a);
    EXPECT_EQ(r102->m_aSlots[Slot(1, 1)].m_pUnt, &b);
    EXPECT_EQ(m_Schule.turnhalle->m_aSlots[Slot(1, 1)].m_pUnt, nullptr);
    // The exchange of B into R101 was tried and gains nothing.
    EXPECT_GT(opt.m_nTauschVersuche, 0);
    EXPECT_EQ(opt.m_nTauschDurchgefuehrt, 0);
    EXPECT_EQ(opt.m_nKettenTiefe, CRaumOptimierung::kKetteGanz);
    EXPECT_EQ(GetPlanVorbereitung(), 0);
}

TEST_F(RaumOptTest, WithBothOptionsClearedFixedAndDislocatedLessonsKeepTheirRooms)
{
    CRaum* r101 = m_Schule.r101;
    CUnt& fix = Neu(1, m_Schule.k1a, nullptr, r101, {Slot(2, 1)}, CUnt::kFixiert);
    fix.m_aStd[0].m_apRaeume[0] = m_Schule.turnhalle;
    m_Schule.turnhalle->m_aSlots[Slot(2, 1)].m_pUnt = &fix;
    CRaum* r102 = m_Schule.r102;
    r102->m_cDisloz = '1';
    CUnt& disloz = Neu(2, m_Schule.k1b, nullptr, r102, {Slot(2, 2)});
    CRaumOptimierung& opt = TheRaumOptimierung();
    opt.m_bFixierte = false;
    opt.m_bDislozierte = false;
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(Raeume(fix), (std::vector<CRaum*>{m_Schule.turnhalle}));
    EXPECT_EQ(Raeume(disloz), (std::vector<CRaum*>{nullptr}));
    // With the options both get rooms of their chains.
    opt.m_bFixierte = true;
    opt.m_bDislozierte = true;
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(Raeume(fix), (std::vector<CRaum*>{r101}));
    EXPECT_EQ(Raeume(disloz), (std::vector<CRaum*>{r102}));
}

// A lesson with letter r and a placed double period gets one room for both
// hours: the planned room when capacity does not count, its alternative when
// the planned room is too small for the row's students or free for one hour
// only.
TEST_F(RaumOptTest, RoomBlocksFollowCapacityAndNeedTwoFreeHours)
{
    struct Fall {
        bool kapazitaet;
        bool besetzt;  // R101 holds another lesson at the second hour
        bool r101;     // the block goes to R101 (else R102)
    };
    for (const Fall fall : {Fall{false, false, true}, Fall{true, false, false}, Fall{false, true, false}}) {
        CRaum* r101 = m_Schule.r101;
        CRaum* r102 = m_Schule.r102;
        r101->m_nKapazitaet = 10;
        r102->m_nKapazitaet = 25;
        CUnt& block = Neu(1, m_Schule.k1a, nullptr, r101, {Slot(3, 1), Slot(3, 2)}, CUnt::kSelberRaum);
        block.m_aRaumZeilen[0].m_nSchueler = 20;
        if (fall.besetzt) {
            CUnt& fest = Neu(2, m_Schule.k2a, nullptr, r101, {Slot(3, 2)}, CUnt::kFixiert);
            fest.m_aStd[0].m_apRaeume[0] = r101;
            r101->m_aSlots[Slot(3, 2)].m_pUnt = &fest;
        }
        TheOptEinstellungen().m_nRaumKapazitaet = fall.kapazitaet ? 1 : 0;
        CRaumOptStart start;
        start.Init();
        // The fixed lesson keeps its room.
        start.m_bFixierte = !fall.besetzt;
        EXPECT_EQ(start.m_bKapazitaet, fall.kapazitaet);
        EXPECT_FALSE(start.OnStart({}));
        EXPECT_EQ(start.m_nZustand, CRaumOptStart::kBeendet);
        EXPECT_EQ(TheRaumVergabe().m_bKapazitaet, fall.kapazitaet);
        CRaum* erwartet = fall.r101 ? r101 : r102;
        EXPECT_EQ(Raeume(block), (std::vector<CRaum*>{erwartet, erwartet})) << fall.kapazitaet << fall.besetzt;
        EXPECT_NE(erwartet->m_aSlots[Slot(3, 1)].m_nZustand & CRaumOptimierung::kFestMarke, 0U);
        // The next click closes the dialog.
        EXPECT_TRUE(start.OnStart({}));
        EXPECT_EQ(start.m_nZustand, CRaumOptStart::kSchliessen);
        TearDown();
        SetUp();
    }
}

// Two lessons with letter r want R101 at one slot: the one of six weekly
// hours is served first, whatever the list order; the other finds R101 free
// for one hour only and takes R102 for both.
TEST_F(RaumOptTest, ASixHourRoomBlockComesBeforeShorterOnes)
{
    CRaum* r101 = m_Schule.r101;
    CRaum* r102 = m_Schule.r102;
    CUnt& kurz = Neu(1, m_Schule.k1b, nullptr, r101, {Slot(2, 1), Slot(3, 3)}, CUnt::kSelberRaum);
    CUnt& lang = Neu(2, m_Schule.k1a, nullptr, r101,
                     {Slot(1, 1), Slot(2, 1), Slot(3, 1), Slot(4, 1), Slot(5, 1), Slot(1, 3)}, CUnt::kSelberRaum);
    ASSERT_TRUE(TheRaumOptimierung().Run());
    EXPECT_EQ(Raeume(lang), std::vector<CRaum*>(6, r101));
    EXPECT_EQ(Raeume(kurz), std::vector<CRaum*>(2, r102));
}

// A lesson that needs its room for one of two hours holds R101 at the slot
// another lesson wants: the marked sweep marks the slot wanted, the
// hand-over moves the room to the lesson's other hour, and the other lesson
// gets R101 instead of its alternative.
TEST_F(RaumOptTest, AWantedRoomIsHandedOverToTheOtherHour)
{
    CRaum* r101 = m_Schule.r101;
    CUnt& halb = Neu(1, m_Schule.k1a, nullptr, r101, {Slot(1, 1), Slot(2, 1)});
    halb.m_nRaumStunden = 1;
    CUnt& will = Neu(2, m_Schule.k1b, nullptr, r101, {Slot(1, 1)});
    ASSERT_TRUE(TheRaumOptimierung().Run());
    EXPECT_EQ(Raeume(halb), (std::vector<CRaum*>{nullptr, r101}));
    EXPECT_EQ(Raeume(will), (std::vector<CRaum*>{r101}));
}

// An hour whose chain is taken gets a free room of the wanted room's chain.
TEST_F(RaumOptTest, TheWantedRoomServesWhenTheChainIsTaken)
{
    CRaum* r101 = m_Schule.r101;
    CRaum* r102 = m_Schule.r102;
    for (CRaum* raum : {r101, r102}) {
        CUnt& fest = Neu(raum == r101 ? 1 : 2, raum == r101 ? m_Schule.k1b : m_Schule.k2a, nullptr, raum, {Slot(5, 5)},
                         CUnt::kFixiert);
        fest.SetzeRaum(raum, fest.m_aStd[0], 0);
    }
    CUnt& unt = Neu(3, m_Schule.k1a, nullptr, r101, {Slot(5, 5)});
    unt.m_aRaumZeilen[0].m_pWunschRaum = m_Schule.turnhalle;
    CRaumOptimierung& opt = TheRaumOptimierung();
    opt.m_bFixierte = false;
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(Raeume(unt), (std::vector<CRaum*>{m_Schule.turnhalle}));
}

TEST_F(RaumOptTest, TheRoomCompulsionFollowsTheRoomExponent)
{
    Neu(1, m_Schule.k1a, nullptr, m_Schule.r101, {Slot(1, 1)});
    for (const int exponent : {3, 4}) {
        TheOptEinstellungen().m_nRaumEinstellung = 0x30 | exponent;
        ASSERT_TRUE(TheRaumOptimierung().Run());
        EXPECT_EQ(TheRaumVergabe().m_bRaumZwang, exponent == 4) << exponent;
    }
}

TEST_F(RaumOptTest, WithoutRoomsTheRunDoesNothing)
{
    CUnt& unt = Neu(1, m_Schule.k1a, nullptr, m_Schule.r101, {Slot(1, 1)});
    for (const auto& element : TheDaten().GetListe('R')->Elemente()) element->SetGeloescht(true);
    EXPECT_FALSE(TheRaumOptimierung().Run());
    EXPECT_EQ(Raeume(unt), (std::vector<CRaum*>{nullptr}));
    EXPECT_EQ(GetPlanVorbereitung(), 2);
}

// A cycle at depth 40 leaves a lesson with letter K alone and its fields as
// the cycle's contract says; at depth 1 the lesson gets its planned room.
TEST_F(RaumOptTest, ACycleAtDepthFortyLeavesKLessonsAlone)
{
    CUnt& k = Neu(1, m_Schule.k1a, nullptr, m_Schule.r102, {Slot(4, 4)}, CUnt::kKeinAusweichraum);
    CRaumOptimierung& opt = TheRaumOptimierung();
    opt.m_nKettenTiefe = CRaumOptimierung::kKetteGanz;
    opt.Zyklus();
    EXPECT_EQ(Raeume(k), (std::vector<CRaum*>{nullptr}));
    EXPECT_EQ(opt.m_nKettenTiefe, CRaumOptimierung::kKetteGanz);
    EXPECT_EQ(opt.m_nDurchlauf, 1);
    EXPECT_EQ(opt.m_nMarkierung, 0);
    opt.m_nKettenTiefe = CRaumOptimierung::kKetteEins;
    opt.Zyklus();
    EXPECT_EQ(Raeume(k), (std::vector<CRaum*>{m_Schule.r102}));
    EXPECT_EQ(opt.m_nKettenTiefe, CRaumOptimierung::kKetteEins);
    // A K lesson's room is fixed for the later steps.
    EXPECT_NE(m_Schule.r102->m_aSlots[Slot(4, 4)].m_nZustand & CRaumOptimierung::kFestMarke, 0U);
}

// Two lessons of the chain R101 -> R102 at one slot, each in the room that
// fits the other: they exchange their rooms only when both gain together,
// which the capacity check makes them do.
TEST_F(RaumOptTest, AnExchangeNeedsAGainOfBothLessons)
{
    for (const bool kapazitaet : {false, true}) {
        CRaum* r101 = m_Schule.r101;
        CRaum* r102 = m_Schule.r102;
        r101->m_nKapazitaet = 30;
        r102->m_nKapazitaet = 20;
        CUnt& a = Neu(1, m_Schule.k1a, nullptr, r101, {Slot(1, 1)});
        CUnt& b = Neu(2, m_Schule.k1b, nullptr, r101, {Slot(1, 1)});
        a.m_aRaumZeilen[0].m_nSchueler = 30;
        b.m_aRaumZeilen[0].m_nSchueler = 20;
        a.SetzeRaum(r102, a.m_aStd[0], 0);
        b.SetzeRaum(r101, b.m_aStd[0], 0);
        CRaumOptimierung& opt = TheRaumOptimierung();
        opt.m_bKapazitaet = kapazitaet;
        opt.m_nKettenTiefe = CRaumOptimierung::kKetteGanz;
        opt.m_nTauschVersuche = 0;
        opt.m_nTauschDurchgefuehrt = 0;
        opt.m_pTausch->Walk(CRaumOptimierung::kModusAlle);
        EXPECT_EQ(Raeume(a), (std::vector<CRaum*>{kapazitaet ? r101 : r102})) << kapazitaet;
        EXPECT_EQ(Raeume(b), (std::vector<CRaum*>{kapazitaet ? r102 : r101})) << kapazitaet;
        EXPECT_EQ(r101->m_aSlots[Slot(1, 1)].m_pUnt, kapazitaet ? &a : &b);
        EXPECT_EQ(opt.m_nTauschVersuche, 1);
        EXPECT_EQ(opt.m_nTauschDurchgefuehrt, kapazitaet ? 1 : 0);
        TearDown();
        SetUp();
    }
}

// A class whose lesson fills most of a half-day in its home room keeps that
// room for the half-day, and the room's slots of the lesson are fixed.
TEST_F(RaumOptTest, TheHalfDayRoomOfAClass)
{
    CKla* k1a = m_Schule.k1a;
    CRaum* r101 = m_Schule.r101;
    CUnt& unt = Neu(1, k1a, nullptr, r101, {Slot(1, 1), Slot(1, 2), Slot(1, 3), Slot(1, 4), Slot(1, 5)});
    unt.m_aRaumZeilen[0].m_pWunschRaum = r101;
    CRaumOptimierung& opt = TheRaumOptimierung();
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(Raeume(unt), std::vector<CRaum*>(5, r101));
    EXPECT_EQ(opt.Verknuepft(unt, 0), k1a);
    EXPECT_EQ(opt.m_Halbtag.Vorzug(k1a, 1), r101);
    // A half-day without the class's hours keeps the home room.
    EXPECT_EQ(opt.m_Halbtag.Vorzug(k1a, 3), r101);
    for (int periode = 1; periode <= 5; ++periode) {
        EXPECT_NE(r101->m_aSlots[static_cast<std::size_t>(Slot(1, periode))].m_nZustand & CRaumOptimierung::kFestMarke, 0U);
    }
    EXPECT_EQ(r101->m_aSlots[Slot(1, 6)].m_nZustand & CRaumOptimierung::kFestMarke, 0U);
}

TEST_F(RaumOptTest, CapacityCostOfARoomForARow)
{
    CUnt& unt = Neu(1, m_Schule.k1a, nullptr, m_Schule.r101, {Slot(1, 1)});
    unt.m_aRaumZeilen[0].m_nSchueler = 20;
    CRaumOptimierung& opt = TheRaumOptimierung();
    opt.m_bKapazitaet = true;
    CRaumSchritt schritt(opt, CRaumSchritt::Art::kBasis);
    schritt.Laden(unt);
    ASSERT_TRUE(schritt.Setze(0, 0));
    CRaum* raum = m_Schule.r101;
    for (const auto& [kapazitaet, kosten] : {std::pair{20, 0}, std::pair{19, 44}, std::pair{25, 5}, std::pair{0, 30}}) {
        raum->m_nKapazitaet = static_cast<std::int16_t>(kapazitaet);
        EXPECT_EQ(schritt.KapazitaetsKosten(*raum), kosten) << kapazitaet;
    }
    opt.m_bKapazitaet = false;
    EXPECT_EQ(schritt.KapazitaetsKosten(*raum), 0);
}

// The re-placement stage: with the evaluation strict, the hour at a slot the
// lesson forbids is taken out (logged) and placed at the best slot; the
// strict mode goes and the teachers' two day-request weights come back.
class ErsetzenTest : public RaumOptTest {
protected:
    void SetUp() override
    {
        RaumOptTest::SetUp();
        COptimierung::SetPlanung(0);
        CBewertung& bew = TheBewertung();
        bew.Zuruecksetzen();
        bew.Dimensionieren();
        bew.GewichteUebernehmen(CGewichtWerte());
        m_pBewertung = SetBewertung(&bew);
        m_pListe = SetListDialog(&m_Liste);
    }
    void TearDown() override
    {
        SetListDialog(m_pListe);
        SetBewertung(m_pBewertung);
        TheBewertung().Zuruecksetzen();
        RaumOptTest::TearDown();
    }

    struct CListe final : IListDialog {
        [[nodiscard]] int GetCount() const override { return static_cast<int>(zeilen.size()); }
        void DeleteString(int index) override { zeilen.erase(zeilen.begin() + index); }
        void AddString(std::string_view text) override { zeilen.emplace_back(text); }
        [[nodiscard]] int GetTopIndex() const override { return 0; }
        void SetTopIndex(int /*index*/) override {}
        std::vector<std::string> zeilen;
    };

    IBewertung* m_pBewertung = nullptr;
    IListDialog* m_pListe = nullptr;
    CListe m_Liste;
};

TEST_F(ErsetzenTest, AnImpossibleHourIsPlacedAnewInStrictModeAndTheWeightsComeBack)
{
    CUnt& unt = Neu(7, m_Schule.k1a, nullptr, m_Schule.r101, {Slot(1, 1)});
    unt.m_Zeitwunsch.Clear();
    unt.m_Zeitwunsch.Set(Slot(1, 1), 1);
    unt.m_OptDaten.m_bKannNichtBleiben = true;
    CBewertung& bew = TheBewertung();
    bew.m_nLeTagKosten2 = 7;
    bew.m_nLeTagKosten3 = 5;
    TheRaumOptimierung().ReplaceStage(TheOptimierung());
    EXPECT_EQ(unt.m_aStd[0].m_nStunde, Slot(1, 2));
    EXPECT_EQ(unt.m_nFlags & CUnt::kFlagA, 0U);
    // Placed at once, nothing left to place: the mark is gone.
    EXPECT_FALSE(unt.m_OptDaten.m_bKannNichtBleiben);
    EXPECT_EQ(m_Liste.zeilen, (std::vector<std::string>{"Unterricht: 7 - " +
                                                        TheZeitraster().GetStunde(Slot(1, 1))->m_strName + " - gelöscht"}));
    EXPECT_FALSE(TheOptimierung().m_bStreng);
    EXPECT_EQ(bew.m_nLeTagKosten2, 7);
    EXPECT_EQ(bew.m_nLeTagKosten3, 5);
    EXPECT_EQ(TheBewertungsZustand().m_cModus, 'M');
}

TEST_F(ErsetzenTest, AnHourThatFindsNoSlotLeavesTheLessonWithLetterA)
{
    CUnt& unt = Neu(8, m_Schule.k1a, nullptr, m_Schule.r101, {Slot(2, 3)});
    unt.m_Zeitwunsch.Clear();
    for (int s = 1; s <= 30; ++s) unt.m_Zeitwunsch.Set(s, 1);
    unt.m_OptDaten.m_bKannNichtBleiben = true;
    TheRaumOptimierung().ReplaceStage(TheOptimierung());
    EXPECT_FALSE(unt.m_aStd[0].IstPlatziert());
    EXPECT_EQ(unt.CountOffeneStd(), 1);
    EXPECT_NE(unt.m_nFlags & CUnt::kFlagA, 0U);
    EXPECT_EQ(m_Liste.zeilen.size(), 1U);
}

TEST_F(ErsetzenTest, NothingHappensForFixedLessonsStoppedRunsAndLessonsThatMayStay)
{
    CUnt& bleibt = Neu(1, m_Schule.k1a, nullptr, m_Schule.r101, {Slot(1, 1)});
    CUnt& fix = Neu(2, m_Schule.k1b, nullptr, m_Schule.r101, {Slot(1, 1)}, CUnt::kFixiert);
    for (CUnt* unt : {&bleibt, &fix}) {
        unt->m_Zeitwunsch.Clear();
        unt->m_Zeitwunsch.Set(Slot(1, 1), 1);
    }
    fix.m_OptDaten.m_bKannNichtBleiben = true;
    TheRaumOptimierung().ReplaceStage(TheOptimierung());
    EXPECT_EQ(bleibt.m_aStd[0].m_nStunde, Slot(1, 1));
    EXPECT_EQ(fix.m_aStd[0].m_nStunde, Slot(1, 1));
    // A stopped run that keeps its placement (test letter 11 'K') skips it.
    bleibt.m_OptDaten.m_bKannNichtBleiben = true;
    COptimierung& opt = TheOptimierung();
    opt.m_nLaufFlags = COptimierung::kStop;
    opt.m_strTest = std::string(47, ' ');
    opt.m_strTest[11] = 'K';
    TheRaumOptimierung().ReplaceStage(TheOptimierung());
    EXPECT_EQ(bleibt.m_aStd[0].m_nStunde, Slot(1, 1));
    EXPECT_TRUE(m_Liste.zeilen.empty());
}

}  // namespace
