// Runs on a small generated school: the exact result rows of each
// strategy, and the lessons of a course band placed at the same slots.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <memory>
#include <vector>

#include "document/asciarchiv.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/schulkopie.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "optimiser/besterslot.h"
#include "optimiser/blockteilung.h"
#include "optimiser/optbericht.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"
#include "optimiser/rechenfaeden.h"
#include "optimiser/reparatur.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "optimiser/stpliste.h"
#include "optimiser/stprechner.h"
#include "planning/planbefund.h"
#include "schulgenerator/schulgenerator.h"
#include "support/fixture.h"
#include "kleinlauf.h"

namespace {

class KleinSchuleTest : public KleinLaufTest {
protected:
    // Lessons of the small school's generator whose plans can be whole.
    static constexpr int kGanzUnterrichte = 30;

    void SetUp() override
    {
        KleinLaufTest::SetUp();
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_nPlaeneJeSerie = 2;
        e.m_nSchritteJePlan = 3;
        e.m_nProzentKlassenstunden = 0;
        e.m_nErhoehung = 30;
        e.m_nBedingtFixieren = 0;
    }
    // A new school of three classes whose plans can be whole, where B's
    // later series find a better plan than A; three plans a series.
    void DreiKlassenMitGanzenPlaenen()
    {
        TearDown();
        SetUp();
        fixture::Leeren();
        CSchulGenerator(11, {.klassen = 3, .lehrer = 11, .faecher = 8, .raeume = 4, .unterrichte = 30,
                             .platzierteUnterrichte = 0})
            .Erzeuge();
        SetPlanVorbereitung(0);
        TheOptEinstellungen().m_nPlaeneJeSerie = 3;
    }
    static std::vector<int> Slots(const CUnt& unt)
    {
        std::vector<int> slots;
        for (const CUntStd& std : unt.m_aStd) {
            if (std.IstPlatziert()) slots.push_back(std.m_nStunde);
        }
        std::sort(slots.begin(), slots.end());
        return slots;
    }
};

TEST_F(KleinSchuleTest, ExactRowsOfEachStrategy)
{
    int stunden = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) stunden += unt->m_nStunden;
    ASSERT_EQ(stunden, 70);
    // Each run starts from the timetable the one before left; the row is
    // that of the best plan, which stays in the timetable.
    struct Fall {
        char strategie;
        COptErgebnis zeile;
        int offen;
    };
    for (const Fall& fall : {Fall{'A', {1548, 0, 0, 10}, 10}, Fall{'B', {1548, 0, 0, 10}, 10},
                             Fall{'C', {1523, 0, 0, 10}, 10}, Fall{'D', {1509, 0, 0, 10}, 10}}) {
        SCOPED_TRACE(fall.strategie);
        EXPECT_EQ(Lauf(fall.strategie), fall.zeile);
        int offen = 0;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->m_nOffen;
        EXPECT_EQ(offen, fall.offen);
    }
}

// The plan of strategy A on this school, slot by slot: the run's speed may
// change, the plan it reaches may not.
TEST_F(KleinSchuleTest, StrategyAReachesTheSamePlan)
{
    ASSERT_EQ(Lauf('A'), (COptErgebnis{1548, 0, 0, 10}));
    std::uint64_t fingerabdruck = 14695981039346656037ULL;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        for (const int s : Slots(*unt)) fingerabdruck = (fingerabdruck ^ static_cast<std::uint64_t>(s)) * 1099511628211ULL;
        fingerabdruck = (fingerabdruck ^ 0xFFU) * 1099511628211ULL;
    }
    EXPECT_EQ(fingerabdruck, 8898640156238759501ULL);
}

// A subject of at most three periods in a class has them on different
// days: the subject's distribution over the week is judged while the
// lessons are placed. In this crowded week (35 of 40 periods a class) the
// classes' gaps weigh against it on two days.
TEST_F(KleinSchuleTest, ASubjectOfUpToThreePeriodsStandsOnDifferentDays)
{
    Lauf('A');
    const CZeitraster& raster = TheZeitraster();
    // Periods per class and subject and day.
    std::map<std::pair<const CKla*, const CFa*>, std::vector<int>> tage;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt->m_apFa.empty()) continue;
        for (const CKla* kla : unt->m_apKla) {
            std::vector<int>& proTag = tage[{kla, unt->m_apFa.front()}];
            proTag.resize(static_cast<std::size_t>(raster.GetTage()) + 1);
            for (const int slot : Slots(*unt)) ++proTag[raster.GetStunde(slot)->m_nTag];
        }
    }
    int faecher = 0;
    int zweimal = 0;
    for (const auto& [schluessel, proTag] : tage) {
        if (std::accumulate(proTag.begin(), proTag.end(), 0) > 3) continue;
        ++faecher;
        zweimal += static_cast<int>(std::count_if(proTag.begin(), proTag.end(), [](int n) { return n > 1; }));
    }
    EXPECT_GT(faecher, 5);
    EXPECT_LE(zweimal, 2);
}

TEST_F(KleinSchuleTest, SwapsAcrossClassesRunTheWorstHourSubStepsWithTheirTrace)
{
    COptimierung& opt = TheOptimierung();
    opt.m_nOptionen = COptimierung::kOptKlassenTausch;
    opt.m_strTest = std::string(40, ' ');
    opt.m_strTest[3] = 'T';
    opt.m_Tausch.m_aZeilen1.clear();
    const int vorher = opt.m_Tausch.KlaspTausche();
    const COptErgebnis zeile = Lauf('A');
    EXPECT_EQ(zeile, (COptErgebnis{1562, 0, 0, 10}));
    // The second attempts, which may lose a little, leave two hours worth
    // swapping away in each of the two variants.
    EXPECT_EQ(opt.m_Tausch.KlaspTausche() - vorher, 4);
    EXPECT_EQ(LehrerKollisionen(), 0);
    // The trace holds the headers of the worst-hour sub-steps and the
    // worst hours found.
    const auto& zeilen = opt.m_Tausch.m_aZeilen1;
    const auto beginnt = [&zeilen](const std::string& anfang) {
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&anfang](const std::string& z) { return z.rfind(anfang, 0) == 0; });
    };
    EXPECT_TRUE(beginnt("+++++++++ SKlasp = K, OptArt = 1, GrenzGewStuA = 0 +++++++++++ 1"));
    EXPECT_TRUE(beginnt("+++++++++ SKlasp = , OptArt = D, GrenzGewStuA = 0 +++++++++++ D"));
    EXPECT_TRUE(beginnt("--OptStufe: "));
    opt.m_strTest.clear();
}

TEST_F(KleinSchuleTest, TheSingleSubStepOptionRunsOnlyTheFirstSubStepOfEachStage)
{
    COptimierung& opt = TheOptimierung();
    opt.m_nOptionen = 0;
    opt.m_strTest = std::string(40, ' ');
    opt.m_strTest[3] = 'T';
    // Without worst hours each stage runs sub-steps 1 and 3, with the option
    // sub-step 1 alone: one or two plain headers per stage summary.
    for (const bool einSchritt : {false, true}) {
        opt.m_Tausch.m_bEinSchritt = einSchritt;
        opt.m_Tausch.m_aZeilen1.clear();
        Lauf('A');
        const auto& zeilen = opt.m_Tausch.m_aZeilen1;
        const auto zaehle = [&zeilen](const std::string& anfang) {
            return std::count_if(zeilen.begin(), zeilen.end(),
                                 [&anfang](const std::string& z) { return z.rfind(anfang, 0) == 0; });
        };
        const auto stufen = zaehle("--OptStufe: ");
        ASSERT_GT(stufen, 0);
        EXPECT_EQ(zaehle("+++++++++ SKlasp = , "), einSchritt ? stufen : 2 * stufen) << einSchritt;
        EXPECT_EQ(zaehle("+++++++++ SKlasp = K"), 0);
    }
    opt.m_Tausch.m_bEinSchritt = false;
    opt.m_strTest.clear();
}

TEST_F(KleinSchuleTest, WithoutSwapsAcrossClassesNoWorstHourIsSwapped)
{
    COptimierung& opt = TheOptimierung();
    opt.m_nOptionen = 0;
    const int vorher = opt.m_Tausch.KlaspTausche();
    Lauf('A');
    EXPECT_EQ(opt.m_Tausch.KlaspTausche(), vorher);
    EXPECT_EQ(LehrerKollisionen(), 0);
}

// No teacher may teach in the second period, so every class has a free
// period between its first and third: the result row counts the classes'
// gaps of the plan it rates, as the recomputed slot flags show them.
TEST_F(KleinSchuleTest, TheResultRowCountsTheClassesGaps)
{
    const CZeitraster& raster = TheZeitraster();
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        for (int s = 1; s <= raster.GetStunden(); ++s) {
            if (raster.GetStunde(s)->m_nPeriode == 2) element->m_Zeitwunsch.Set(s, 1);
        }
    }
    const COptErgebnis zeile = Lauf('A');
    int luecken = 0;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        luecken += CountGapSlots(static_cast<CStpEl*>(element.get()));
    }
    EXPECT_GT(luecken, 0);
    EXPECT_EQ(zeile.m_nHohlstunden, luecken);
}

// While lessons are placed, every rating sees the teachers' day structure
// of the placements made so far: at each progress step of the placement
// passes their slot flags are those a recomputation from scratch gives.
class FlagVergleich final : public IOptBericht {
public:
    bool SpeichereArbeitsdatei(const std::filesystem::path& /*pfad*/) override { return false; }
    void Fortschritt(const COptErgebnis& /*zeile*/) override
    {
        if (COptimierung::GetPlanung() != COptimierung::kPlanungSetzen) return;
        ++m_nSchritte;
        for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
            auto& le = static_cast<CStpEl&>(*element);
            std::vector<std::uint32_t> vorher;
            for (const CStpElSlot& slot : le.m_aSlots) vorher.push_back(slot.m_nZustand);
            TheStpRechner().RecalcElement(le, CStpRechner::kAlleTage);
            for (std::size_t s = 0; s < vorher.size(); ++s) m_nAbweichungen += vorher[s] != le.m_aSlots[s].m_nZustand;
        }
    }
    int m_nSchritte = 0;
    int m_nAbweichungen = 0;
};

TEST_F(KleinSchuleTest, PlacingRatesOnTheDayStructureOfThePlacementsMadeSoFar)
{
    TheOptEinstellungen().m_cStrategie = 'A';
    FlagVergleich bericht;
    ASSERT_TRUE(TheOptimierung().Run(bericht));
    EXPECT_GT(bericht.m_nSchritte, 0);
    EXPECT_EQ(bericht.m_nAbweichungen, 0);
}

// The rows of the progress steps as the report gets them; `zeilen`: the
// report asks for them.
class ZeilenBericht final : public IOptBericht {
public:
    explicit ZeilenBericht(bool zeilen) : m_bZeilen(zeilen) {}
    bool SpeichereArbeitsdatei(const std::filesystem::path& /*pfad*/) override { return false; }
    void Fortschritt(const COptErgebnis& zeile) override { m_aZeilen.push_back(zeile); }
    void VarianteFertig(int /*serie*/, int /*plan*/, const COptErgebnis& zeile) override { m_aVarianten.push_back(zeile); }
    [[nodiscard]] bool FortschrittZeilen() const override { return m_bZeilen; }

    bool m_bZeilen;
    std::vector<COptErgebnis> m_aZeilen;
    std::vector<COptErgebnis> m_aVarianten;
};

// A progress step rates the whole timetable only where its row is asked
// for; the plans, the variants' rows and the best rows are the same either
// way, for every strategy.
TEST_F(KleinSchuleTest, ProgressStepsRateTheTimetableOnlyWhereTheRowIsAskedFor)
{
    for (const char strategie : {'A', 'B', 'C', 'D'}) {
        SCOPED_TRACE(strategie);
        TheOptEinstellungen().m_cStrategie = strategie;
        std::array<ZeilenBericht, 2> berichte{ZeilenBericht(true), ZeilenBericht(false)};
        std::array<std::uint64_t, 2> plaene{};
        std::array<COptErgebnisse, 2> ergebnisse;
        for (std::size_t i = 0; i < 2; ++i) {
            TearDown();
            SetUp();
            TheOptEinstellungen().m_cStrategie = strategie;
            ASSERT_TRUE(TheOptimierung().Run(berichte[i]));
            plaene[i] = PlanFingerabdruck();
            ergebnisse[i] = TheOptimierung().m_Ergebnisse;
        }
        EXPECT_EQ(plaene[1], plaene[0]);
        EXPECT_EQ(ergebnisse[1].m_aBeste, ergebnisse[0].m_aBeste);
        EXPECT_EQ(ergebnisse[1].m_aVarianten, ergebnisse[0].m_aVarianten);
        EXPECT_EQ(berichte[1].m_aVarianten, berichte[0].m_aVarianten);
        // As many steps; the first step of the run, in the placement of its
        // first variant, has its row only where it was asked for.
        ASSERT_EQ(berichte[1].m_aZeilen.size(), berichte[0].m_aZeilen.size());
        ASSERT_FALSE(berichte[0].m_aZeilen.empty());
        EXPECT_GT(berichte[0].m_aZeilen.front().m_nBewertung, 0);
        EXPECT_EQ(berichte[1].m_aZeilen.front(), COptErgebnis{});
    }
}

// Keeps the timetable and the row at the end of each plan variant.
class VariantenBericht final : public IOptBericht {
public:
    bool SpeichereArbeitsdatei(const std::filesystem::path& /*pfad*/) override { return false; }
    [[nodiscard]] bool FortschrittZeilen() const override { return false; }
    void VarianteFertig(int /*serie*/, int /*plan*/, const COptErgebnis& zeile) override
    {
        m_aPlaene.push_back(PlanFingerabdruck());
        m_aZeilen.push_back(zeile);
    }

    std::vector<std::uint64_t> m_aPlaene;
    std::vector<COptErgebnis> m_aZeilen;
};

// Each plan variant of a series gives the same plan and row when it runs
// alone from the series' start plan: what a variant leaves behind (the
// evaluation's current slot, the tie and pre-pass counters) does not steer
// the next, so the variants can be computed apart.
TEST_F(KleinSchuleTest, EachPlanVariantGivesItsPlanAlsoWhenItRunsAlone)
{
    const auto einstellen = [] {
        TheOptEinstellungen().m_cStrategie = 'A';
        TheOptEinstellungen().m_nPlaeneJeSerie = 4;
    };
    einstellen();
    VariantenBericht serie;
    ASSERT_TRUE(TheOptimierung().Run(serie));
    ASSERT_EQ(serie.m_aPlaene.size(), 4U);
    // The variants differ, else the comparison shows nothing.
    EXPECT_NE(serie.m_aPlaene[0], serie.m_aPlaene[1]);
    EXPECT_NE(serie.m_aPlaene[1], serie.m_aPlaene[3]);
    for (int plan = 1; plan <= 4; ++plan) {
        SCOPED_TRACE(plan);
        TearDown();
        SetUp();
        einstellen();
        KleinLaufBericht bericht;
        COptimierung& opt = TheOptimierung();
        opt.m_pBericht = &bericht;
        ASSERT_TRUE(opt.PrepareRun());
        opt.VarianteAllein(plan);
        opt.m_pBericht = nullptr;
        EXPECT_EQ(PlanFingerabdruck(), serie.m_aPlaene[static_cast<std::size_t>(plan - 1)]);
        EXPECT_EQ(opt.m_Ergebnisse.m_Aktuell, serie.m_aZeilen[static_cast<std::size_t>(plan - 1)]);
    }
}

// Makes copies of the school for the run and its plan variants; keeps the
// row and the timetable the run takes over from each variant, and may stop
// the run at the end of one.
class KopienBericht final : public IOptBericht {
public:
    std::unique_ptr<CSchule> SchuleFuerLauf() override
    {
        ++m_nKopien;
        return SchuleKopieren();
    }
    bool SpeichereArbeitsdatei(const std::filesystem::path& /*pfad*/) override { return false; }
    [[nodiscard]] bool FortschrittZeilen() const override { return false; }
    void VarianteFertig(int serie, int plan, const COptErgebnis& zeile) override
    {
        m_aNummern.emplace_back(serie, plan);
        m_aPlaene.push_back(PlanFingerabdruck());
        m_aZeilen.push_back(zeile);
        if (plan == m_nStoppNach || (m_bStoppNachGanzemPlan && !m_aGanz.empty())) {
            TheOptimierung().m_nLaufFlags |= COptimierung::kStop;
        }
    }
    // Called in the copy the whole plan was completed on.
    void PlanVollstaendig(int serie, const COptErgebnis& zeile) override
    {
        m_aGanz.push_back({serie, PlanFingerabdruck(), zeile});
    }

    struct Ganz {
        int serie = 0;
        std::uint64_t plan = 0;
        COptErgebnis zeile;
        friend bool operator==(const Ganz&, const Ganz&) = default;
    };
    int m_nStoppNach = 0;  // the plan at whose end the run is stopped; 0 none
    bool m_bStoppNachGanzemPlan = false;  // stopped at the end of the variant after a whole plan
    std::vector<Ganz> m_aGanz;  // the whole plans completed beside the run
    int m_nKopien = 0;
    std::vector<std::pair<int, int>> m_aNummern;  // series and plan
    std::vector<std::uint64_t> m_aPlaene;
    std::vector<COptErgebnis> m_aZeilen;
};

// Every strategy computes its plan variants side by side, each on a copy of
// the school in a thread of its own (the first with the idle cores in its
// score matrix), and gives exactly the plans and rows of the same variants
// computed one after the other, taken over once each in plan order; with
// fewer threads than variants, too, where the run takes a variant over while
// the others are still computed. Strategies B to D run several series, the
// later ones from the best plan before and with conditional fixing, C and D
// some of them on a share of the hours.
class SeiteAnSeiteTest : public KleinSchuleTest, public testing::WithParamInterface<char> {};

TEST_P(SeiteAnSeiteTest, PlanVariantsSideBySideGiveThePlansOfOneAfterTheOther)
{
    const char strategie = GetParam();
    struct Lauf {
        std::uint64_t plan = 0;
        std::string datei;  // the school's data file after the run
        COptErgebnisse ergebnisse;
        bool gestoppt = false;
        KopienBericht bericht;
    };
    SetDatenDateiUhr([] { return std::time_t{1'700'000'000}; });
    // Whole runs, and runs stopped at the end of the second variant (the
    // variant threads still at work then end with the run).
    for (const int stopp : {0, 2}) {
        SCOPED_TRACE(stopp);
        if (stopp > 0 && strategie != 'A') continue;  // every strategy stops alike in its first series
        std::array<Lauf, 3> laeufe;
        const std::array<int, 3> faeden{1, 4, 2};
        for (std::size_t i = 0; i < laeufe.size(); ++i) {
            TearDown();
            SetUp();
            TheOptEinstellungen().m_cStrategie = strategie;
            TheOptEinstellungen().m_nPlaeneJeSerie = 5;
            TheOptimierung().m_nVariantenFaeden = faeden[i];
            laeufe[i].bericht.m_nStoppNach = stopp;
            ASSERT_TRUE(TheOptimierung().Run(laeufe[i].bericht));
            laeufe[i].plan = PlanFingerabdruck();
            laeufe[i].ergebnisse = TheOptimierung().m_Ergebnisse;
            laeufe[i].gestoppt = TheOptimierung().Gestoppt();
            CHDoc doc{CHDoc::NurDaten{}};
            CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
            doc.Serialize(archiv);
            laeufe[i].datei = archiv.NimmBytes();
        }
        const Lauf& eins = laeufe[0];
        std::vector<std::pair<int, int>> nummern;
        for (int plan = 1; plan <= (stopp > 0 ? stopp : 5); ++plan) nummern.emplace_back(1, plan);
        if (strategie == 'A' || stopp > 0) {
            EXPECT_EQ(eins.bericht.m_aNummern, nummern);
        }
        EXPECT_EQ(eins.gestoppt, stopp > 0);
        // The run's own copy and one per completion beside the run (of the
        // start plan, and of the series' plans of strategies C and D while
        // they place a share), then one per variant of each series. (The
        // small school's plans are never whole, so each series of C and D
        // has its completion; the test of the stopped stepwise run below
        // has a school whose plans are.)
        const int vervollstaendigt = eins.bericht.m_nKopien - 1;
        if (strategie == 'A' || strategie == 'B') {
            EXPECT_EQ(vervollstaendigt, 1);
        }
        EXPECT_TRUE(eins.bericht.m_aGanz.empty());
        const auto serien = static_cast<int>(std::count_if(eins.bericht.m_aNummern.begin(), eins.bericht.m_aNummern.end(),
                                                           [](const std::pair<int, int>& n) { return n.second == 1; }));
        if (strategie != 'A') {
            EXPECT_GT(serien, stopp > 0 ? 0 : 1);
        }
        for (std::size_t i = 1; i < laeufe.size(); ++i) {
            SCOPED_TRACE(faeden[i]);
            const Lauf& neben = laeufe[i];
            EXPECT_EQ(neben.bericht.m_nKopien, 1 + vervollstaendigt + 5 * serien);
            EXPECT_EQ(neben.bericht.m_aGanz, eins.bericht.m_aGanz);
            EXPECT_EQ(neben.bericht.m_aNummern, eins.bericht.m_aNummern);
            EXPECT_EQ(neben.gestoppt, eins.gestoppt);
            EXPECT_EQ(neben.plan, eins.plan);
            EXPECT_TRUE(neben.datei == eins.datei);
            EXPECT_EQ(neben.bericht.m_aPlaene, eins.bericht.m_aPlaene);
            EXPECT_EQ(neben.bericht.m_aZeilen, eins.bericht.m_aZeilen);
            EXPECT_EQ(neben.ergebnisse.m_aVarianten, eins.ergebnisse.m_aVarianten);
            EXPECT_EQ(neben.ergebnisse.m_aBeste, eins.ergebnisse.m_aBeste);
            EXPECT_EQ(neben.ergebnisse.m_nMinimumVariante, eins.ergebnisse.m_nMinimumVariante);
        }
    }
    SetDatenDateiUhr(nullptr);
}

// The first whole plan is completed beside the run from the start plan
// before the first series, also by C and D, which place a growing share of
// the hours series by series and have a whole plan of their own only in
// their last. It is what a run stopped with open hours gives; the run goes
// on unchanged, with one thread as with four.
TEST_F(KleinSchuleTest, AStoppedRunGivesTheWholePlanCompletedBesideIt)
{
    const auto neueSchule = [this] {
        TearDown();
        SetUp();
        fixture::Leeren();
        CSchulGenerator(7, {.klassen = 2, .lehrer = 5, .faecher = 8, .raeume = 4, .unterrichte = kGanzUnterrichte,
                            .platzierteUnterrichte = 0})
            .Erzeuge();
        SetPlanVorbereitung(0);
    };
    for (const char strategie : {'A', 'C', 'D'}) {
        SCOPED_TRACE(strategie);
        const bool stufenweise = strategie != 'A';
        // Whole runs with one thread and with four: the same whole plan,
        // before the last series, and the same best plan at the end.
        std::array<KopienBericht, 2> berichte;
        std::array<std::uint64_t, 2> plaene{};
        for (std::size_t i = 0; i < berichte.size(); ++i) {
            neueSchule();
            TheOptEinstellungen().m_cStrategie = strategie;
            TheOptimierung().m_nVariantenFaeden = i == 0 ? 1 : 4;
            ASSERT_TRUE(TheOptimierung().Run(berichte[i]));
            plaene[i] = PlanFingerabdruck();
        }
        ASSERT_EQ(berichte[0].m_aGanz.size(), 1U);
        EXPECT_EQ(berichte[0].m_aGanz[0].serie, 1);
        if (stufenweise) {
            EXPECT_GT(berichte[0].m_aNummern.back().first, 1);
        }
        EXPECT_EQ(berichte[0].m_aGanz[0].zeile.m_nNichtVerplant, 0);
        EXPECT_EQ(berichte[1].m_aGanz, berichte[0].m_aGanz);
        EXPECT_EQ(berichte[1].m_aZeilen, berichte[0].m_aZeilen);
        EXPECT_EQ(plaene[1], plaene[0]);

        // Stopped at the end of the first variant after it, whose plan C
        // and D made on a share of the hours: the first series would give
        // its start plan.
        neueSchule();
        TheOptEinstellungen().m_cStrategie = strategie;
        TheOptimierung().m_nVariantenFaeden = 1;
        KopienBericht bericht;
        bericht.m_bStoppNachGanzemPlan = true;
        ASSERT_TRUE(TheOptimierung().Run(bericht));
        EXPECT_TRUE(TheOptimierung().Gestoppt());
        ASSERT_EQ(bericht.m_aGanz, berichte[0].m_aGanz);
        if (stufenweise) {
            EXPECT_GT(bericht.m_aZeilen.back().m_nNichtVerplant, 0);
        }
        EXPECT_EQ(PlanFingerabdruck(), bericht.m_aGanz[0].plan);
        for (const CUnt* unt : TheUntListe().m_apPlanListe) EXPECT_EQ(unt->m_nOffen, 0);
        EXPECT_EQ(FalschPlatzierteStunden(), 0);
    }
}

// The plan completed beside the run is reported the moment it is whole:
// every period placed, none on a collision or a blocked slot, every double
// period and block standing whole, before the first variant ends; the
// report comes once.
class GanzBericht final : public IOptBericht {
public:
    std::unique_ptr<CSchule> SchuleFuerLauf() override { return SchuleKopieren(); }
    bool SpeichereArbeitsdatei(const std::filesystem::path& /*pfad*/) override { return false; }
    [[nodiscard]] bool FortschrittZeilen() const override { return false; }
    void VarianteFertig(int /*serie*/, int /*plan*/, const COptErgebnis& /*zeile*/) override { ++m_nVarianten; }
    void PlanVollstaendig(int /*serie*/, const COptErgebnis& /*zeile*/) override
    {
        int offen = 0;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->m_nOffen;
        m_aGanz.push_back({m_nVarianten, offen, FalschPlatzierteStunden(), GeteilteBloecke()});
    }
    struct Ganz {
        int varianten = 0;  // variants ended before the report
        int offen = 0;
        int falsch = 0;
        int geteilt = 0;
        friend bool operator==(const Ganz&, const Ganz&) = default;
    };
    int m_nVarianten = 0;
    std::vector<Ganz> m_aGanz;
};

// A school of two classes whose plans can be whole, where every other
// lesson of two periods or more asks for a double period.
void GanzeSchuleMitDoppelstunden()
{
    fixture::Leeren();
    CSchulGenerator(7, {.klassen = 2, .lehrer = 5, .faecher = 8, .raeume = 4, .unterrichte = 30,
                        .platzierteUnterrichte = 0})
        .Erzeuge();
    SetPlanVorbereitung(0);
    ASSERT_TRUE(TheOptimierung().PlanListeVorbereiten());
    int doppel = 0;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt->m_nStunden >= 2 && ++doppel % 2 == 0) unt->m_nDoppelMin = 1;
    }
    ASSERT_GT(doppel, 3);
}

TEST_F(KleinSchuleTest, TheRunReportsItsFirstWholePlanBeforeItsFirstVariantEnds)
{
    ASSERT_NO_FATAL_FAILURE(GanzeSchuleMitDoppelstunden());
    TheOptEinstellungen().m_cStrategie = 'A';
    TheOptimierung().m_nVariantenFaeden = 1;
    GanzBericht bericht;
    ASSERT_TRUE(TheOptimierung().Run(bericht));
    ASSERT_EQ(bericht.m_aGanz.size(), 1U);
    // No variant ended before; nothing open, misplaced or split.
    EXPECT_EQ(bericht.m_aGanz[0], GanzBericht::Ganz{});
    EXPECT_GT(bericht.m_nVarianten, 0);
}

// The completion beside the run stops where the plan is whole: its repair
// leaves a whole plan as it is, where a variant's repair compacts it.
TEST_F(KleinSchuleTest, TheCompletionLeavesAWholePlanAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(GanzeSchuleMitDoppelstunden());
    COptimierung& opt = TheOptimierung();
    KleinLaufBericht bericht;
    opt.m_pBericht = &bericht;
    ASSERT_TRUE(opt.PrepareRun());
    opt.VarianteVervollstaendigen();
    opt.m_pBericht = nullptr;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) ASSERT_EQ(unt->m_nOffen, 0);
    ASSERT_EQ(FalschPlatzierteStunden(), 0);
    ASSERT_EQ(GeteilteBloecke(), 0);
    // Two hours of lessons without double periods swap their slots where
    // the plan stays whole, so that it is no longer the compacted one.
    const auto ganzGeblieben = [] {
        for (const CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt->m_nOffen != 0) return false;
        }
        return FalschPlatzierteStunden() == 0 && GeteilteBloecke() == 0;
    };
    const std::uint64_t kompakt = PlanFingerabdruck();
    CPlanAbbild vorher;
    opt.m_Ergebnisse.TakeFrom(vorher);
    bool verschoben = false;
    std::vector<CUnt*> einzeln;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (GewuenschteBloecke(*unt).empty() && !unt->m_aStd.empty() && unt->m_aStd[0].IstPlatziert()) {
            einzeln.push_back(unt);
        }
    }
    for (std::size_t i = 0; i < einzeln.size() && !verschoben; ++i) {
        for (std::size_t j = i + 1; j < einzeln.size() && !verschoben; ++j) {
            const int a = einzeln[i]->m_aStd[0].m_nStunde;
            const int b = einzeln[j]->m_aStd[0].m_nStunde;
            einzeln[i]->DeleteStd(a, CUnt::kBereichBleibt);
            einzeln[j]->DeleteStd(b, CUnt::kBereichBleibt);
            verschoben = SetStunde(*einzeln[i], b) && SetStunde(*einzeln[j], a) && ganzGeblieben() &&
                         PlanFingerabdruck() != kompakt;
            if (!verschoben) opt.m_Ergebnisse.ApplyTo(vorher);
        }
    }
    ASSERT_TRUE(verschoben);
    const std::uint64_t ganz = PlanFingerabdruck();
    opt.m_bNurVervollstaendigen = true;
    PlanReparieren(opt);
    EXPECT_EQ(PlanFingerabdruck(), ganz);
    opt.m_bNurVervollstaendigen = false;
    PlanReparieren(opt);
    EXPECT_NE(PlanFingerabdruck(), ganz);
    EXPECT_EQ(GeteilteBloecke(), 0);
}

// Strategy B's first series is strategy A's; each later series starts from
// the best plan of the run so far and lets a share of its lessons go. No
// variant of those leaves a plan less complete, or with more gaps of the
// classes or teachers or more subjects twice a day, than the plan it
// started from: B's best plan is at least as good as A's on every count,
// the timetable holds it at the end, and it is the same with a thread per
// variant. On this school B's later series find none better than A's.
TEST_F(KleinSchuleTest, StrategyBsLaterSeriesStartFromTheBestPlanAndNeverMakeItWorse)
{
    const auto lauf = [this](char strategie, int faeden, KopienBericht& bericht) {
        DreiKlassenMitGanzenPlaenen();
        TheOptEinstellungen().m_cStrategie = strategie;
        TheOptimierung().m_nVariantenFaeden = faeden;
        EXPECT_TRUE(TheOptimierung().Run(bericht));
        return TheOptimierung().m_Ergebnisse.m_aBeste[0];
    };
    KopienBericht a;
    const COptErgebnis zeileA = lauf('A', 1, a);
    const CPlanBefund befundA = PlanBefundZaehlen();
    ASSERT_EQ(a.m_aZeilen.size(), 3U);
    ASSERT_EQ(befundA.nOffen + befundA.nGeteilt + befundA.HarteFehler(), 0) << PlanBefundText(befundA);

    std::uint64_t planEins = 0;
    for (const int faeden : {1, 4}) {
        SCOPED_TRACE(faeden);
        KopienBericht b;
        const COptErgebnis zeileB = lauf('B', faeden, b);
        const CPlanBefund befundB = PlanBefundZaehlen();
        ASSERT_GT(b.m_aZeilen.size(), 3U);
        EXPECT_EQ(std::vector<COptErgebnis>(b.m_aZeilen.begin(), b.m_aZeilen.begin() + 3), a.m_aZeilen);
        EXPECT_EQ(b.m_aNummern[3], (std::pair<int, int>{2, 1}));
        // A later variant rates no worse than the best plan of the first
        // series on the row's counts.
        for (std::size_t i = 3; i < b.m_aZeilen.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b.m_aZeilen[i].m_nNichtVerplant, 0);
            EXPECT_LE(b.m_aZeilen[i].m_nHohlstunden, zeileA.m_nHohlstunden);
        }
        EXPECT_LE(zeileB.m_nBewertung, zeileA.m_nBewertung);
        EXPECT_EQ(befundB.nOffen + befundB.nGeteilt + befundB.HarteFehler(), 0) << PlanBefundText(befundB);
        EXPECT_LE(befundB.nKlassenHohl, befundA.nKlassenHohl);
        EXPECT_LE(befundB.nLehrerHohl, befundA.nLehrerHohl);
        EXPECT_LE(befundB.nFachZweimal, befundA.nFachZweimal);
        // The best row is one the run reported, and the timetable holds the
        // best plan it kept (the best plan's pass may have moved hours of
        // the reported plan without changing its row).
        const auto best = std::find(b.m_aZeilen.begin(), b.m_aZeilen.end(), zeileB);
        ASSERT_NE(best, b.m_aZeilen.end());
        CPlanAbbild jetzt;
        TheOptimierung().m_Ergebnisse.TakeFrom(jetzt);
        EXPECT_EQ(jetzt.m_aStunden, TheOptimierung().m_Ergebnisse.m_BestPlan.m_aStunden);
        if (faeden == 1) planEins = PlanFingerabdruck();
        EXPECT_EQ(PlanFingerabdruck(), planEins);
    }
}

// A variant of strategy B's later series from a whole plan keeps what it
// made where no count passes the first series' best, and goes back to its
// start plan, row and all, where one does (here: open hours below 0).
TEST_F(KleinSchuleTest, ALaterVariantOfBWorseOnACountGoesBackToItsStartPlan)
{
    DreiKlassenMitGanzenPlaenen();
    TheOptimierung().m_nVariantenFaeden = 1;
    Lauf('A');
    const std::uint64_t start = PlanFingerabdruck();
    COptimierung& opt = TheOptimierung();
    ASSERT_TRUE(opt.PlanListeVorbereiten());
    opt.WriteStatus(1);
    const COptErgebnis startZeile = opt.m_Ergebnisse.m_Aktuell;
    const std::array<int, 6> kennzahlen = opt.PlanKennzahlen();
    CPlanAbbild startPlan;
    opt.m_Ergebnisse.TakeFrom(startPlan);
    ASSERT_EQ(kennzahlen[0] + kennzahlen[1] + kennzahlen[2], 0);
    struct Fall {
        std::array<int, 6> grenze;  // the counts the variant may leave
        bool bleibt;                // the start plan stays
    };
    for (const Fall& fall : {Fall{{0, 0, 0, 1000, 1000, 1000}, false}, Fall{{-1, 0, 0, 1000, 1000, 1000}, true}}) {
        SCOPED_TRACE(fall.bleibt);
        opt.LaufBeginnen();
        opt.m_nSerie = 2;
        opt.m_bBedingtFix = true;
        opt.m_bNachbessern = true;
        opt.m_aNachbesserGrenze = fall.grenze;
        opt.VarianteAllein(1);
        opt.m_bNachbessern = false;
        opt.m_bBedingtFix = false;
        COptimierung::SetPlanung(0);
        EXPECT_EQ(PlanFingerabdruck() == start, fall.bleibt);
        if (fall.bleibt) {
            EXPECT_EQ(opt.m_Ergebnisse.m_Aktuell.m_nHohlstunden, startZeile.m_nHohlstunden);
            EXPECT_EQ(opt.m_Ergebnisse.m_Aktuell.m_nNichtVerplant, 0);
        }
        for (const CUnt* unt : TheUntListe().m_apPlanListe) EXPECT_EQ(unt->m_nOffen, 0);
        EXPECT_EQ(FalschPlatzierteStunden(), 0);
        // The next case starts from the same plan.
        opt.m_Ergebnisse.ApplyTo(startPlan);
        ASSERT_EQ(PlanFingerabdruck(), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Strategien, SeiteAnSeiteTest, testing::Values('A', 'B', 'C', 'D'),
                         [](const testing::TestParamInfo<char>& info) { return std::string(1, info.param); });

TEST(TauschStufen, ParameterRecordsOfTheStageCodes)
{
    struct Fall {
        int code;
        char art;
    };
    for (const Fall& f : {Fall{0x80, '1'}, Fall{0x40, 'M'}, Fall{0x20, 'D'}, Fall{0x08, 'M'}}) {
        const COptTausch::CStufenSatz& satz = COptTausch::StufenSatz(f.code);
        EXPECT_EQ(satz.m_cArt, f.art);
        EXPECT_EQ(satz.m_nAnzahl, 3);
        EXPECT_EQ(satz.m_aKlasp, (std::array<std::uint8_t, 3>{0, 1, 0}));
    }
}

TEST(TauschStufen, TriesFromTheSwapStrengthAndTheSecondAttemptsWeight)
{
    COptimierung opt;
    struct Versuch {
        char staerke;
        const char* spur;
        int versuche;
    };
    for (const Versuch& v : {Versuch{'/', "", 3}, Versuch{'0', "", 3}, Versuch{'1', "", 3}, Versuch{'2', "", 2},
                             Versuch{'3', "", 2}, Versuch{'4', "", 1}, Versuch{'0', "  G", 5},
                             Versuch{'1', "  G", 4}, Versuch{'3', "  G", 2}, Versuch{'4', "  G", 1},
                             Versuch{'2', "G  ", 2}}) {
        opt.m_cTauschStaerke = v.staerke;
        opt.m_strSpur = v.spur;
        EXPECT_EQ(COptTausch::Versuche(opt), v.versuche) << v.staerke << '|' << v.spur;
    }
    // Second pass value v, swap variant m, kind and sub-step: the weight.
    struct Gewicht {
        int wert;
        int variante;
        char art;
        int schritt;
        int gewicht;
    };
    for (const Gewicht& g : {Gewicht{0, 0, 'M', 1, 16}, Gewicht{1, 0, 'M', 1, 16}, Gewicht{2, 0, 'M', 1, 32},
                             Gewicht{5, 0, 'M', 1, 32}, Gewicht{6, 0, 'M', 1, 48}, Gewicht{12, 0, 'M', 1, 48},
                             Gewicht{13, 0, 'M', 1, 64}, Gewicht{13, 0, '1', 1, 32}, Gewicht{0, 2, 'M', 1, 0},
                             Gewicht{0, 5, 'D', 1, 0}, Gewicht{0, 4, 'M', 1, 16}, Gewicht{0, 4, 'M', 2, 0},
                             Gewicht{0, 9, 'M', 3, 0}, Gewicht{6, 6, 'M', 2, 24}, Gewicht{6, 8, '1', 1, 24},
                             Gewicht{6, 8, '1', 2, 12}, Gewicht{2, 3, 'M', 2, 48}, Gewicht{0, 7, '1', 2, 12},
                             Gewicht{0, 7, '1', 1, 8}}) {
        opt.m_nZweitWert = g.wert;
        opt.m_nTauschVariante = g.variante;
        EXPECT_EQ(COptTausch::ZweitGewicht(opt, g.art, g.schritt), g.gewicht)
            << g.wert << ' ' << g.variante << ' ' << g.art << ' ' << g.schritt;
    }
}

TEST_F(KleinSchuleTest, TheLessonsOfACourseBandShareTheirSlots)
{
    std::vector<CUnt*> zwei;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nStunden == 2 && zwei.size() < 2) zwei.push_back(unt.get());
    }
    ASSERT_EQ(zwei.size(), 2U);
    auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    band->m_apUnterrichte = zwei;
    band->m_nGleichzeitig = 2;
    TheDaten().m_apUntFolgen.push_back(std::move(band));
    Lauf('A');
    EXPECT_EQ(Slots(*zwei[0]).size(), 2U);
    EXPECT_EQ(Slots(*zwei[0]), Slots(*zwei[1]));
}

}  // namespace

// Each strategy gives exactly this plan and this diagnosis: the same
// school and settings always give the same timetable, hour by hour, so a
// change meant to make the run faster shows here if it changes a plan.
TEST_F(KleinSchuleTest, EachStrategyGivesExactlyThisPlan)
{
    struct Fall {
        char strategie;
        std::uint64_t plan;
        CPlanBefund befund;
    };
    for (const Fall& fall :
         {Fall{'A', 1296704934662405691ULL, {.nOffen = 10, .nLehrerHohl = 33, .nFachZweimal = 5, .nUeberMaximum = 5}},
          Fall{'B', 1296704934662405691ULL, {.nOffen = 10, .nLehrerHohl = 33, .nFachZweimal = 5, .nUeberMaximum = 5}},
          Fall{'C', 17693660126074206611ULL, {.nOffen = 10, .nLehrerHohl = 21, .nFachZweimal = 2, .nUeberMaximum = 2}},
          Fall{'D', 17815481612761247195ULL, {.nOffen = 10, .nLehrerHohl = 27}}}) {
        SCOPED_TRACE(fall.strategie);
        Lauf(fall.strategie);
        EXPECT_EQ(PlanFingerabdruck(), fall.plan);
        const CPlanBefund befund = PlanBefundZaehlen();
        EXPECT_EQ(befund, fall.befund) << PlanBefundText(befund);
    }
}

namespace {

class RechenFaedenTest : public KleinSchuleTest {};

// The swap stages rate the rows of their score matrix in several threads:
// with four threads each strategy gives exactly the plan of one thread, and
// rows kept from the group's last matrix are taken in both.
TEST_F(RechenFaedenTest, EachStrategyGivesThePlanOfOneThreadWithFourThreads)
{
    const std::vector<std::pair<char, std::uint64_t>> plaene = {{'A', 1296704934662405691ULL},
                                                                {'B', 1296704934662405691ULL},
                                                                {'C', 17693660126074206611ULL},
                                                                {'D', 17815481612761247195ULL}};
    for (const int faeden : {1, 4}) {
        SCOPED_TRACE(faeden);
        TearDown();
        SetUp();
        TheOptimierung().m_nRechenFaeden = faeden;
        const long vorher = TheSpaltenBewertung().m_nGetrennt;
        const long behaltenVorher = TheSpaltenBewertung().m_nBehalten;
        for (const auto& [strategie, plan] : plaene) {
            SCOPED_TRACE(strategie);
            Lauf(strategie);
            EXPECT_EQ(PlanFingerabdruck(), plan);
        }
        const long getrennt = TheSpaltenBewertung().m_nGetrennt - vorher;
        EXPECT_GT(TheSpaltenBewertung().m_nBehalten - behaltenVorher, 0);
        if (faeden == 1) {
            EXPECT_EQ(getrennt, 0);
        } else {
            EXPECT_GT(getrennt, 0);
        }
    }
}

// Every task is done once, in a worker context of its own, round after
// round (many short rounds: a worker late for one round takes nothing of the
// next); a worker's evaluation is its own.
TEST(RechenFaeden, EachTaskRunsOnceInItsWorkersContext)
{
    CRechenFaeden faeden(3);
    ASSERT_EQ(faeden.Faeden(), 3);
    for (int runde = 0; runde < 3000; ++runde) {
        const int anzahl = runde % 7;
        std::vector<int> gemacht(static_cast<std::size_t>(anzahl), 0);
        std::vector<const CBewertung*> bewertung(static_cast<std::size_t>(anzahl), nullptr);
        std::vector<int> faden(static_cast<std::size_t>(anzahl), -1);
        const std::function<void(int, int)> aufgabe = [&](int i, int f) {
            ++gemacht[static_cast<std::size_t>(i)];
            bewertung[static_cast<std::size_t>(i)] = &TheBewertung();
            faden[static_cast<std::size_t>(i)] = f;
        };
        faeden.Ausfuehren(anzahl, aufgabe);
        for (int i = 0; i < anzahl; ++i) {
            EXPECT_EQ(gemacht[static_cast<std::size_t>(i)], 1) << runde << ' ' << i;
            EXPECT_NE(bewertung[static_cast<std::size_t>(i)], &TheBewertung());
            for (int j = 0; j < i; ++j) {
                const bool gleicherFaden = faden[static_cast<std::size_t>(i)] == faden[static_cast<std::size_t>(j)];
                EXPECT_EQ(bewertung[static_cast<std::size_t>(i)] == bewertung[static_cast<std::size_t>(j)], gleicherFaden);
            }
        }
    }
}

// The calling thread's share: `vorher` and `nachher` in its own context,
// its tasks in its own context when asked; more tasks than one round holds
// are all done once.
TEST(RechenFaeden, TheCallerWorksInItsOwnContextWhenAsked)
{
    CRechenFaeden faeden(3);
    const CBewertung* eigene = &TheBewertung();
    for (const bool eigenerKontext : {false, true}) {
        SCOPED_TRACE(eigenerKontext);
        const int anzahl = 70000;
        std::vector<std::atomic<int>> gemacht(static_cast<std::size_t>(anzahl));
        std::atomic<int> inEigenem{0};
        const std::function<void(int, int)> aufgabe = [&](int i, int f) {
            gemacht[static_cast<std::size_t>(i)].fetch_add(1);
            if (f == 0 && &TheBewertung() == eigene) inEigenem.fetch_add(1);
        };
        std::vector<const CBewertung*> gesehen;
        CRechenFaeden::CMitarbeit mitarbeit;
        mitarbeit.vorher = [&]() { gesehen.push_back(&TheBewertung()); };
        mitarbeit.eigenerKontext = eigenerKontext;
        mitarbeit.nachher = [&]() { gesehen.push_back(&TheBewertung()); };
        faeden.Ausfuehren(anzahl, aufgabe, mitarbeit);
        EXPECT_TRUE(std::all_of(gemacht.begin(), gemacht.end(), [](const std::atomic<int>& n) { return n.load() == 1; }));
        EXPECT_EQ(gesehen, (std::vector<const CBewertung*>{eigene, eigene}));
        if (!eigenerKontext) {
            EXPECT_EQ(inEigenem.load(), 0);
        }
    }
}

}  // namespace
