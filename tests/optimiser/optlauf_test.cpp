// The optimiser's run: the store of the ten best plans (strict order, ties
// behind, a known plan never twice, the tenth pushed out), the tie rule of
// the best slot, the pass sizes of a level, and whole runs of every
// strategy on the demo school that write their work files and can be
// stopped.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optbericht.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"
#include "optimiser/reparatur.h"
#include "optimiser/setzliste.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/planbefund.h"
#include "support/testenv.h"
#include "kleinlauf.h"

namespace {

namespace fs = std::filesystem;

// A store laid out for one lesson of two weekly periods; the current plan
// is told apart by its first slot.
class ErgebnisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Unt.m_nStunden = 2;
        m_Unt.m_nOffen = 2;
        m_Unt.m_aStd.resize(2);
        m_Erg.Alloc({&m_Unt});
        m_Erg.Init(3);
    }
    // Enters the plan with first slot `plan` and value `wert`; the row taken.
    int Einfuegen(int plan, int wert)
    {
        m_Erg.m_AktuellPlan.m_aStunden[0] = static_cast<std::int16_t>(plan);
        m_Erg.m_Aktuell = {wert, 0, 0, 0};
        return m_Erg.InsertBest();
    }
    std::vector<int> Plaene() const
    {
        std::vector<int> plaene;
        for (std::size_t i = 0; i < COptErgebnisse::kBeste && !m_Erg.m_aBeste[i].IstLeer(); ++i) {
            EXPECT_EQ(m_Erg.m_aPlaene[i].m_aStunden.size(), 2U);
            plaene.push_back(m_Erg.m_aPlaene[i].m_aStunden[0]);
        }
        return plaene;
    }

    CUnt m_Unt;
    COptErgebnisse m_Erg;
};

TEST_F(ErgebnisTest, BestPlansStayInStrictOrderTiesBehindKnownPlansOnce)
{
    EXPECT_EQ(Einfuegen(1, 50), 0);
    EXPECT_EQ(Einfuegen(2, 40), 0);
    // An equal value goes behind the plan stored with it.
    EXPECT_EQ(Einfuegen(3, 50), 2);
    // The same placement is not stored twice, whatever its value.
    EXPECT_EQ(Einfuegen(1, 10), -1);
    EXPECT_EQ(Plaene(), (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(m_Erg.IsKnownPlan(-1));
    m_Erg.m_AktuellPlan.m_aStunden[0] = 9;
    EXPECT_FALSE(m_Erg.IsKnownPlan(-1));
}

TEST_F(ErgebnisTest, TenPlansFullAWorseOrEqualPlanIsDroppedABetterOnePushesOut)
{
    for (int i = 0; i < COptErgebnisse::kBeste; ++i) Einfuegen(10 + i, 100 + i);
    ASSERT_EQ(Plaene().size(), 10U);
    EXPECT_EQ(Einfuegen(40, 109), -1);  // equal to row 9
    EXPECT_EQ(Einfuegen(41, 200), -1);
    EXPECT_EQ(Einfuegen(42, 105), 6);   // behind the 105 already stored
    const std::vector<int> plaene = Plaene();
    EXPECT_EQ(plaene, (std::vector<int>{10, 11, 12, 13, 14, 15, 42, 16, 17, 18}));
    EXPECT_EQ(m_Erg.m_aBeste[9].m_nBewertung, 108);
}

TEST_F(ErgebnisTest, EmptyRowLoadsNothing)
{
    COptimierung opt;
    EXPECT_FALSE(m_Erg.LoadPlan(opt, 0, -1));
    EXPECT_FALSE(m_Erg.LoadPlan(opt, 10, -1));
    m_Erg.Reset(COptErgebnisse::kGruppeBeste, 3);
    EXPECT_TRUE(m_Erg.m_aBeste[9].IstLeer());
}

TEST(SetzListeTest, EarliestOfEqualSlotsWinsButEveryTenthTieTakesTheLater)
{
    CSetzListe setz;
    const std::vector<int> werte{0, 5, 3, 3, 20000};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(setz.FindBestStd(werte, 1), 2) << i;
    EXPECT_EQ(setz.FindBestStd(werte, 1), 3);  // the tenth tie
    EXPECT_EQ(setz.Gleichstand(), 0);
    EXPECT_EQ(setz.FindBestStd(werte, 1), 2);
    // A double period never starts in the last slot, a block never runs
    // past it; nothing possible gives slot 0.
    EXPECT_EQ(setz.FindBestStd({0, 20000, 20000, 20000, 1}, 2), 0);
    EXPECT_EQ(setz.FindBestStd({0, 9, 20000, 1, 20000}, 3), 1);
    EXPECT_EQ(setz.BesterWert(), 9);
    // Slots rated impossible are never taken, not even by a tenth tie.
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(setz.FindBestStd({0, 20000, 20000, 20000}, 1), 0) << i;
    EXPECT_EQ(setz.FindBestStd({0, 15001, 16000}, 1), 0);
    EXPECT_EQ(setz.FindBestStd({0, 15001, 15000}, 1), 2);
}

TEST(StufenTest, LevelRowsAsTheTableGivesThem)
{
    const COptimierung::CStufenZeile& neun = COptimierung::StufenZeile(9);
    EXPECT_EQ(neun.m_nS, 1);
    EXPECT_EQ(neun.m_nG, 267);
    EXPECT_EQ(neun.m_nL, 7);
    EXPECT_EQ(neun.m_aCodes[6], 0xF9);
    EXPECT_EQ(neun.m_aCodes[9], 0);
    // Out of range levels take the nearest row.
    EXPECT_EQ(COptimierung::StufenZeile(12).m_nW, 240);
    EXPECT_EQ(COptimierung::StufenZeile(-1).m_aCodes[0], 0x01);
}

TEST(StufenTest, PassSizesOfTheLevels)
{
    struct Fall {
        int h, stufe, prozent, vorverplant;
        bool teil;
        int teilZiel;
        int ziel, p, m;
    };
    for (const Fall& f : {
             Fall{300, 9, 0, 0, false, 0, 30000, 2, 5},      // (300 + 256) / 256, ((2100 / 256) + 1) / 2 + 1
             Fall{300, 1, 0, 0, false, 0, 30000, 15, 33},
             Fall{300, 9, 50, 20, false, 0, 130, 1, 5},      // half the hours less those placed before
             Fall{300, 9, 5, 20, false, 0, 0, 1, 5},         // never below 0
             Fall{300, 9, 0, 0, true, 250, 250, 3, 5},       // a partial run's own target
             Fall{0, 9, 0, 0, false, 0, 30000, 1, 1},
         }) {
        const COptimierung::CPassGroessen g = COptimierung::PassGroessen(f.h, f.stufe, f.prozent, f.vorverplant, f.teil,
                                                                          f.teilZiel);
        EXPECT_EQ(g.m_nZiel, f.ziel) << f.h << " " << f.stufe << " " << f.prozent;
        EXPECT_EQ(g.m_nP, f.p) << f.h << " " << f.stufe << " " << f.prozent;
        EXPECT_EQ(g.m_nM, f.m) << f.h << " " << f.stufe << " " << f.prozent;
    }
}

// The work files go through the document's writer; the stop test stops
// the run at its first progress step.
class TestBericht final : public IOptBericht {
public:
    TestBericht(CHDoc& doc, fs::path ordner) : m_Doc(doc), m_Ordner(std::move(ordner)) {}
    bool SpeichereArbeitsdatei(const fs::path& pfad) override
    {
        const fs::path vorher = m_Doc.GetPathName();
        const bool ok = m_Doc.OnSaveDocument(pfad);
        m_Doc.SetPathName(vorher);
        m_aDateien.push_back(pfad);
        return ok;
    }
    fs::path Ablageordner() const override { return m_Ordner; }
    fs::path Dateipfad() const override { return m_Doc.GetPathName(); }
    void VarianteFertig(int serie, int plan, const COptErgebnis& zeile) override
    {
        m_aVarianten.push_back({serie, plan, zeile});
    }
    void Fortschritt(const COptErgebnis& /*zeile*/) override
    {
        ++m_nSchritte;
        if (m_bStoppen && static_cast<int>(m_aVarianten.size()) >= m_nStoppNach) {
            TheOptimierung().m_nLaufFlags |= COptimierung::kStop;
        }
    }

    struct Variante {
        int serie;
        int plan;
        COptErgebnis zeile;
    };
    CHDoc& m_Doc;
    fs::path m_Ordner;
    std::vector<fs::path> m_aDateien;
    std::vector<Variante> m_aVarianten;
    int m_nSchritte = 0;
    bool m_bStoppen = false;
    int m_nStoppNach = 0;  // variants finished before the stop
};

class DemoLaufTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pVorher = OptimiererAnmelden();
        ASSERT_TRUE(m_Doc.OnOpenDocument(m_Datei));
        Einstellen();
    }
    // Loading the file sets the settings; the tests run short series.
    static void Einstellen(char strategie = 'A')
    {
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_cStrategie = strategie;
        e.m_nPlaeneJeSerie = 2;
        e.m_nSchritteJePlan = 1;
        e.m_nProzentKlassenstunden = 0;
        e.m_nErhoehung = 30;
    }
    void TearDown() override
    {
        TheBewertung().Zuruecksetzen();
        m_Doc.OnCloseDocument();
        COptimierung::SetPlanung(0);
        TheOptimierung().m_nLaufFlags = 0;
        SetOptimiererDienste(m_pVorher);
    }
    // The slots of every lesson of a saved plan, in slot order.
    static std::vector<std::vector<int>> Stunden(const COptErgebnisse& erg, const CPlanAbbild& plan)
    {
        std::vector<std::vector<int>> stunden;
        auto it = plan.m_aStunden.begin();
        for (const CUnt* unt : erg.Unterrichte()) {
            std::vector<int> slots(it, it + unt->m_nStunden);
            it += unt->m_nStunden;
            std::erase(slots, 0);
            std::sort(slots.begin(), slots.end());
            stunden.push_back(slots);
        }
        return stunden;
    }
    // The slots of every lesson's placed hours, in slot order. (The
    // planning list is empty until the planning is prepared: a load of the
    // school's terms leaves it so.)
    static std::vector<std::vector<int>> Stundenplan()
    {
        std::vector<std::vector<int>> plan;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt->IsGeloescht() || unt->m_nNummer == 0) continue;
            std::vector<int> slots;
            for (const CUntStd& std : unt->m_aStd) {
                if (std.IstPlatziert()) slots.push_back(std.m_nStunde);
            }
            std::sort(slots.begin(), slots.end());
            plan.push_back(slots);
        }
        return plan;
    }

    std::filesystem::path m_Datei = testenv::DemoKopie();
    CHDoc m_Doc;
    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(DemoLaufTest, EveryStrategyRunsWritesItsWorkFilesAndLeavesTheBestPlan)
{
    for (const char strategie : {'A', 'b', 'C', 'D'}) {
        SCOPED_TRACE(std::string(1, strategie));
        TheOptEinstellungen().m_cStrategie = strategie;
        const fs::path ordner = testenv::FreshDir(std::string("lauf") + strategie);
        TestBericht bericht(m_Doc, ordner);
        COptimierung& opt = TheOptimierung();
        ASSERT_TRUE(opt.Run(bericht));
        EXPECT_EQ(COptimierung::GetPlanung(), 0);
        EXPECT_EQ(opt.m_nLaufStatus, 2);
        const COptErgebnisse& erg = opt.m_Ergebnisse;
        ASSERT_FALSE(erg.m_aBeste[0].IstLeer());
        int gespeichert = 0;
        while (gespeichert < COptErgebnisse::kBeste && !erg.m_aBeste[static_cast<std::size_t>(gespeichert)].IstLeer()) {
            ++gespeichert;
        }
        ASSERT_EQ(bericht.m_aDateien.size(), static_cast<std::size_t>(gespeichert));
        for (int n = 0; n < gespeichert; ++n) {
            EXPECT_TRUE(fs::exists(ordner / ("WORK" + std::to_string(n) + ".kvn"))) << n;
        }
        EXPECT_FALSE(fs::exists(ordner / ("WORK" + std::to_string(gespeichert) + ".kvn")));
        // The rows of the best plans ascend; plan 0 is in the timetable.
        for (int n = 1; n < gespeichert; ++n) {
            EXPECT_LE(erg.m_aBeste[static_cast<std::size_t>(n - 1)].m_nBewertung,
                      erg.m_aBeste[static_cast<std::size_t>(n)].m_nBewertung);
        }
        EXPECT_EQ(opt.m_nProzent, 0);  // C and D give the share to place back
        CPlanAbbild jetzt;
        erg.TakeFrom(jetzt);
        EXPECT_EQ(Stunden(erg, jetzt), Stunden(erg, erg.m_aPlaene[0]));
        EXPECT_EQ(m_Doc.GetPathName(), m_Datei);
        EXPECT_FALSE(bericht.m_aVarianten.empty());
    }
    // Strategy A with 2 plans runs exactly two variants in one series; C
    // from 30 % in steps of 30 runs four series.
    for (const auto& [strategie, varianten] : std::vector<std::pair<char, std::size_t>>{{'A', 2}, {'C', 8}}) {
        TheOptEinstellungen().m_cStrategie = strategie;
        TestBericht bericht(m_Doc, testenv::FreshDir("zahl"));
        ASSERT_TRUE(TheOptimierung().Run(bericht));
        EXPECT_EQ(bericht.m_aVarianten.size(), varianten) << strategie;
    }
}

TEST_F(DemoLaufTest, TheSameRunGivesTheSameResult)
{
    TheOptEinstellungen().m_cStrategie = 'A';
    const auto vorher = Stundenplan();
    TestBericht erster(m_Doc, testenv::FreshDir("gleich1"));
    ASSERT_TRUE(TheOptimierung().Run(erster));
    const COptErgebnis zeile = TheOptimierung().m_Ergebnisse.m_aBeste[0];
    // Back to the timetable of the file, the second run finds the same.
    m_Doc.OnCloseDocument();
    ASSERT_TRUE(m_Doc.OnOpenDocument(m_Datei));
    Einstellen();
    EXPECT_EQ(Stundenplan(), vorher);
    TestBericht zweiter(m_Doc, testenv::FreshDir("gleich2"));
    ASSERT_TRUE(TheOptimierung().Run(zweiter));
    EXPECT_EQ(TheOptimierung().m_Ergebnisse.m_aBeste[0], zeile);
    ASSERT_EQ(erster.m_aVarianten.size(), zweiter.m_aVarianten.size());
    for (std::size_t i = 0; i < erster.m_aVarianten.size(); ++i) {
        EXPECT_EQ(erster.m_aVarianten[i].zeile, zweiter.m_aVarianten[i].zeile) << i;
    }
}

// A stored plan loaded after the run becomes the start plan of the next
// variant, not the plan the run started from.
TEST_F(DemoLaufTest, ALoadedPlanBecomesTheStartPlan)
{
    TestBericht bericht(m_Doc, testenv::FreshDir("laden"));
    COptimierung& opt = TheOptimierung();
    ASSERT_TRUE(opt.Run(bericht));
    COptErgebnisse& erg = opt.m_Ergebnisse;
    ASSERT_FALSE(erg.m_aBeste[1].IstLeer());
    const auto start = Stunden(erg, erg.m_StartPlan);
    const auto geladen = Stunden(erg, erg.m_aPlaene[1]);
    ASSERT_NE(start, geladen);
    ASSERT_TRUE(erg.LoadPlan(opt, 1, -1));
    EXPECT_EQ(Stunden(erg, erg.m_StartPlan), geladen);
}

// The demo school with strategy A gives exactly this plan, this row and
// this diagnosis, with the swap stages across classes.
TEST_F(DemoLaufTest, StrategyAGivesExactlyThisPlan)
{
    TheOptimierung().m_nOptionen = COptimierung::kOptKlassenTausch;
    TestBericht bericht(m_Doc, testenv::FreshDir("genau"));
    ASSERT_TRUE(TheOptimierung().Run(bericht));
    // The gaps are the upper school's free periods between its fixed bands;
    // the total counts its 80 subjects twice a day, 8 each.
    EXPECT_EQ(TheOptimierung().m_Ergebnisse.m_aBeste[0], (COptErgebnis{862, 9, 0, 0}));
    EXPECT_EQ(PlanFingerabdruck(), 8735391952849614554ULL);
    const CPlanBefund befund = PlanBefundZaehlen();
    EXPECT_EQ(befund, (CPlanBefund{.nKlassenHohl = 9, .nLehrerHohl = 233, .nFachZweimal = 80, .nUeberMaximum = 31}))
        << PlanBefundText(befund);
    // The variant's rating counts the subjects twice as the check does.
    EXPECT_EQ(FachZweimalImPlan(TheOptimierung()), befund.nFachZweimal);
}

TEST_F(DemoLaufTest, WorstHoursAreSwappedAwayWithoutLeavingACollision)
{
    COptimierung& opt = TheOptimierung();
    const int kollisionen = LehrerKollisionen();
    std::vector<COptErgebnis> zeilen;
    for (int lauf = 0; lauf < 2; ++lauf) {
        if (lauf == 1) {
            // Back to the timetable of the file, the second run finds the same.
            m_Doc.OnCloseDocument();
            ASSERT_TRUE(m_Doc.OnOpenDocument(m_Datei));
            Einstellen();
        }
        opt.m_nOptionen = COptimierung::kOptKlassenTausch;
        const int klasp = opt.m_Tausch.KlaspTausche();
        TestBericht bericht(m_Doc, testenv::FreshDir("klasp" + std::to_string(lauf)));
        ASSERT_TRUE(opt.Run(bericht));
        opt.m_nOptionen = 0;
        EXPECT_EQ(opt.m_Tausch.KlaspTausche() - klasp, 17);
        // A lesson pushed out of its teacher's slot never stays there.
        EXPECT_EQ(LehrerKollisionen(), kollisionen);
        zeilen.push_back(opt.m_Ergebnisse.m_aBeste[0]);
    }
    EXPECT_EQ(zeilen[0], (COptErgebnis{862, 9, 0, 0}));
    EXPECT_EQ(zeilen[1], zeilen[0]);
}

TEST_F(DemoLaufTest, AStoppedFirstSeriesLeavesTheTimetableAndWritesWhatIsStored)
{
    TheOptEinstellungen().m_cStrategie = 'B';
    const auto vorher = Stundenplan();
    const fs::path ordner = testenv::FreshDir("stopp");
    TestBericht bericht(m_Doc, ordner);
    bericht.m_bStoppen = true;
    COptimierung& opt = TheOptimierung();
    ASSERT_TRUE(opt.Run(bericht));
    EXPECT_TRUE(opt.Gestoppt());
    EXPECT_GE(bericht.m_nSchritte, 1);
    EXPECT_TRUE(bericht.m_aVarianten.empty());
    EXPECT_TRUE(bericht.m_aDateien.empty());  // no plan was finished
    EXPECT_FALSE(fs::exists(ordner / "WORK0.kvn"));
    EXPECT_EQ(Stundenplan(), vorher);
    EXPECT_EQ(COptimierung::GetPlanung(), 0);
    // The next run starts afresh.
    bericht.m_bStoppen = false;
    ASSERT_TRUE(opt.Run(bericht));
    EXPECT_FALSE(opt.Gestoppt());
    EXPECT_TRUE(fs::exists(ordner / "WORK0.kvn"));
}

TEST_F(DemoLaufTest, AStopAfterAFinishedPlanWritesItButLeavesTheTimetable)
{
    Einstellen('A');
    const auto vorher = Stundenplan();
    const fs::path ordner = testenv::FreshDir("stoppspaeter");
    TestBericht bericht(m_Doc, ordner);
    bericht.m_bStoppen = true;
    bericht.m_nStoppNach = 1;
    COptimierung& opt = TheOptimierung();
    ASSERT_TRUE(opt.Run(bericht));
    EXPECT_TRUE(opt.Gestoppt());
    ASSERT_EQ(bericht.m_aVarianten.size(), 1U);
    EXPECT_EQ(opt.m_Ergebnisse.m_aBeste[0], bericht.m_aVarianten[0].zeile);
    EXPECT_TRUE(opt.m_Ergebnisse.m_aBeste[1].IstLeer());
    EXPECT_EQ(bericht.m_aDateien, (std::vector<fs::path>{ordner / "WORK0.kvn"}));
    EXPECT_EQ(Stundenplan(), vorher);
    // The work file holds the stored plan: loaded, it is the plan.
    CHDoc arbeit;
    ASSERT_TRUE(arbeit.OnOpenDocument(ordner / "WORK0.kvn"));
    EXPECT_NE(Stundenplan(), vorher);
    arbeit.OnCloseDocument();
}

TEST_F(DemoLaufTest, WithoutFoldersNoWorkFileIsWritten)
{
    TheOptEinstellungen().m_cStrategie = 'A';
    m_Doc.SetPathName({});
    TestBericht bericht(m_Doc, {});
    ASSERT_TRUE(TheOptimierung().Run(bericht));
    EXPECT_TRUE(bericht.m_aDateien.empty());
    // Without a storage folder the data file's folder takes them.
    const fs::path ordner = testenv::FreshDir("dateiordner");
    m_Doc.SetPathName(ordner / "schule.kvn");
    TestBericht neben(m_Doc, {});
    ASSERT_TRUE(TheOptimierung().Run(neben));
    ASSERT_FALSE(neben.m_aDateien.empty());
    EXPECT_EQ(neben.m_aDateien[0], ordner / "WORK0.kvn");
}

}  // namespace
