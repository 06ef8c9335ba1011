// The control data of a run: what OK writes with its clamps, the refused
// single-plan series, the enabling rules, the dialog hook and Light mode
// before a run, the restore of entered teachers, and the stored percent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/progmodus.h"
#include "model/koppzeile.h"
#include "model/opteinstellungen.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "optimiser/kleinlauf.h"
#include "model/fensterdienste.h"
#include "optimiser/optstatus.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/optvorpruefung.h"

namespace {

class OptSteuerungTest : public KleinLaufTest {
protected:
    void TearDown() override
    {
        SetOptSteuerDialog({});
        SetOptVorpruefung({});
        TheOptimierung().m_bDiagnoseZuerst = true;
        CProgModus::SetLightModus(false);
        TheOptimierung().m_bAussenHalbtag = false;
        KleinLaufTest::TearDown();
    }
};

struct SteuerFall {
    const char* feld;  // which text
    std::string text;
    int erwartet;
};

TEST_F(OptSteuerungTest, OkClampsEveryNumberAsStored)
{
    const SteuerFall faelle[] = {
        {"plaene", "0", 1},    {"plaene", "25", 20},   {"plaene", "x", 1},     {"plaene", "20", 20},
        {"schritte", "0", 1},  {"schritte", "9", 9},   {"prozent", "100", 0},  {"prozent", "99", 0},
        {"prozent", "98", 98}, {"prozent", "", 0},     {"prozent", "1", 1},    {"erhoehung", "0", 10},
        {"erhoehung", "3", 5}, {"erhoehung", "50", 30}, {"erhoehung", "30", 30}, {"erhoehung", "-1", 10},
        {"aehnlichkeit", "7", '4'}, {"aehnlichkeit", "0", '0'}, {"aehnlichkeit", "", '0'},
    };
    for (const SteuerFall& fall : faelle) {
        COptEinstellungen einstellungen;
        COptSteuerWerte werte = SteuerWerteLaden(einstellungen, TheOptimierung());
        werte.m_nStrategie = 0;
        const std::string feld = fall.feld;
        if (feld == "plaene") werte.m_strPlaene = fall.text;
        if (feld == "schritte") werte.m_strSchritte = fall.text;
        if (feld == "prozent") werte.m_strProzent = fall.text;
        if (feld == "erhoehung") werte.m_strErhoehung = fall.text;
        if (feld == "aehnlichkeit") werte.m_strAehnlichkeit = fall.text;
        ASSERT_EQ(SteuerWerteUebernehmen(werte, einstellungen, TheOptimierung()), 0) << feld << " " << fall.text;
        const int wert = feld == "plaene"     ? einstellungen.m_nPlaeneJeSerie
                         : feld == "schritte" ? einstellungen.m_nSchritteJePlan
                         : feld == "prozent"  ? einstellungen.m_nProzentKlassenstunden
                         : feld == "erhoehung" ? einstellungen.m_nErhoehung
                                               : einstellungen.m_strGewichte.back();
        EXPECT_EQ(wert, fall.erwartet) << feld << " \"" << fall.text << "\"";
    }
}

TEST_F(OptSteuerungTest, SeveralSeriesNeedMoreThanOnePlanAndNothingIsWrittenOtherwise)
{
    COptEinstellungen einstellungen;
    einstellungen.m_cStrategie = 'A';
    einstellungen.m_nPlaeneJeSerie = 5;
    COptSteuerWerte werte = SteuerWerteLaden(einstellungen, TheOptimierung());
    EXPECT_EQ(werte.m_strPlaene, "5");
    for (const int strategie : {1, 2, 3}) {
        werte.m_nStrategie = strategie;
        werte.m_strPlaene = "1";
        werte.m_bBedingtFix = true;
        EXPECT_EQ(SteuerWerteUebernehmen(werte, einstellungen, TheOptimierung()), 10160) << strategie;
        EXPECT_EQ(einstellungen.m_cStrategie, 'A');
        EXPECT_EQ(einstellungen.m_nPlaeneJeSerie, 5);
        EXPECT_EQ(einstellungen.m_nBedingtFixieren, 0);
    }
    // "0" is clamped to 1 first, so it is refused as well; A takes one plan.
    werte.m_nStrategie = 1;
    werte.m_strPlaene = "0";
    EXPECT_EQ(SteuerWerteUebernehmen(werte, einstellungen, TheOptimierung()), 10160);
    werte.m_nStrategie = 0;
    EXPECT_EQ(SteuerWerteUebernehmen(werte, einstellungen, TheOptimierung()), 0);
    EXPECT_EQ(einstellungen.m_nPlaeneJeSerie, 1);
    werte.m_nStrategie = 3;
    werte.m_strPlaene = "2";
    EXPECT_EQ(SteuerWerteUebernehmen(werte, einstellungen, TheOptimierung()), 0);
    EXPECT_EQ(einstellungen.m_cStrategie, 'D');
    EXPECT_EQ(einstellungen.m_nBedingtFixieren, 1);
}

TEST_F(OptSteuerungTest, WithoutBranchOfficesTheHalfDaySwitchIsOffAndDisabled)
{
    TheOptimierung().m_bAussenHalbtag = true;
    COptSteuerWerte werte = SteuerWerteLaden(TheOptEinstellungen(), TheOptimierung());
    EXPECT_TRUE(werte.m_bAussenHalbtag);
    const COptSteuerFreigabe freigabe = SteuerFreigabeBeiStart(werte, TheOptimierung());
    EXPECT_FALSE(freigabe.m_bAussenstellen);
    EXPECT_FALSE(werte.m_bAussenHalbtag);
    EXPECT_FALSE(TheOptimierung().m_bAussenHalbtag);
    // No line is open for assignment in the generated school.
    EXPECT_FALSE(freigabe.m_bZuordnung);
    EXPECT_FALSE(freigabe.m_bTauschOptionen);
    EXPECT_FALSE(freigabe.m_bLehrerLautUnterricht);
    auto* raum = static_cast<CRaum*>(TheDaten().GetListe('R')->Elemente().front().get());
    raum->m_cDisloz = '2';
    werte.m_bAussenHalbtag = true;
    EXPECT_TRUE(SteuerFreigabeBeiStart(werte, TheOptimierung()).m_bAussenstellen);
    EXPECT_TRUE(werte.m_bAussenHalbtag);
}

TEST_F(OptSteuerungTest, ACancelledDialogStopsTheRunAndOkRunsWithWhatItWrote)
{
    int gezeigt = 0;
    SetOptSteuerDialog([&gezeigt] {
        ++gezeigt;
        return false;
    });
    KleinLaufBericht bericht;
    EXPECT_FALSE(TheOptimierung().Run(bericht));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(TheOptimierung().Gestoppt());
    EXPECT_EQ(COptimierung::GetPlanung(), 0);

    SetOptSteuerDialog([&gezeigt] {
        ++gezeigt;
        TheOptEinstellungen().m_cStrategie = 'A';
        TheOptEinstellungen().m_nPlaeneJeSerie = 2;
        TheOptEinstellungen().m_nSchritteJePlan = 1;
        return true;
    });
    EXPECT_TRUE(TheOptimierung().Run(bericht));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(TheOptimierung().m_nPlaeneJeSerie, 2);
    EXPECT_EQ(TheOptimierung().m_nStufe, 1);

    // A partial run shows no dialog.
    TheOptimierung().m_bTeilLauf = true;
    TheOptimierung().m_nTeilZiel = 4;
    TheOptimierung().Run(bericht);
    TheOptimierung().m_bTeilLauf = false;
    EXPECT_EQ(gezeigt, 2);
}

TEST_F(OptSteuerungTest, TheDiagnosisBeforeTheRunRunsWithPlanningStateOneAndItsCancelStopsTheRun)
{
    SetOptSteuerDialog([] { return true; });
    std::vector<int> zustaende;
    bool weiter = false;
    SetOptVorpruefung([&] {
        zustaende.push_back(COptimierung::GetPlanung());
        return weiter;
    });
    COptimierung& opt = TheOptimierung();
    COptimierung::SetPlanung(0);
    EXPECT_FALSE(opt.PrepareRun());
    EXPECT_EQ(zustaende, (std::vector<int>{1}));
    EXPECT_EQ(COptimierung::GetPlanung(), 0);  // restored; no run state set
    weiter = true;
    EXPECT_TRUE(opt.PrepareRun());
    EXPECT_EQ(zustaende.size(), 2U);
    // Switched off, the run starts unchecked.
    opt.m_bDiagnoseZuerst = false;
    weiter = false;
    EXPECT_TRUE(opt.PrepareRun());
    EXPECT_EQ(zustaende.size(), 2U);
    COptimierung::SetPlanung(0);
}

TEST_F(OptSteuerungTest, LightModeRunsWithFixedSettingsAndNoDialog)
{
    CProgModus::SetLightModus(true);
    bool gezeigt = false;
    SetOptSteuerDialog([&gezeigt] { return gezeigt = true; });
    TheOptEinstellungen().m_cStrategie = 'C';
    TheOptEinstellungen().m_nRaumKapazitaet = 1;
    TheOptEinstellungen().m_nNurFreieTage = 1;
    ASSERT_TRUE(TheOptimierung().PrepareRun());
    EXPECT_FALSE(gezeigt);
    const COptimierung& opt = TheOptimierung();
    EXPECT_EQ(opt.m_cStrategie, 'B');
    EXPECT_EQ(opt.m_nPlaeneJeSerie, 7);
    EXPECT_EQ(opt.m_nStufe, 9);
    EXPECT_EQ(opt.m_nProzent, 0);
    EXPECT_EQ(opt.m_cAehnlichkeit, '4');
    EXPECT_FALSE(opt.m_bBedingtFix);
    EXPECT_EQ(opt.m_nErhoehung, 10);
    // The stored settings keep the user's values for the next save.
    EXPECT_EQ(TheOptEinstellungen().m_cStrategie, 'C');
    EXPECT_EQ(TheOptEinstellungen().m_nRaumKapazitaet, 1);
    EXPECT_EQ(TheOptEinstellungen().m_nNurFreieTage, 1);
    EXPECT_FALSE(opt.RaumKapazitaet());
    EXPECT_FALSE(opt.NurFreieTage());
    // The end of the run tells the periods that the data changed.
    CPeriodenVerw& perioden = ThePeriodenVerw();
    const int neuSync = perioden.m_nNeuSync;
    perioden.m_nNeuSync = 0;
    TheOptimierung().Finish();
    EXPECT_EQ(perioden.m_nNeuSync, 1);
    perioden.m_nNeuSync = neuSync;
    EXPECT_TRUE(opt.RaumKapazitaet());
    EXPECT_TRUE(opt.NurFreieTage());
}

TEST_F(OptSteuerungTest, TeachersReplacedByTheAssignmentAreCountedAndPutBack)
{
    EXPECT_EQ(LehrerLautUnterricht(false), 0);
    CUnt* unt = nullptr;
    CUntIter iter(TheUntListe(), 0);
    while (CUnt* kandidat = iter.Next()) {
        if (!kandidat->m_apLe.empty() && !kandidat->m_aKoppZeilen.empty()) {
            unt = kandidat;
            break;
        }
    }
    ASSERT_NE(unt, nullptr);
    CLe* eingetragen = unt->m_apLe.front();
    CLe* anderer = nullptr;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (element.get() != eingetragen) anderer = static_cast<CLe*>(element.get());
    }
    ASSERT_NE(anderer, nullptr);
    unt->ReplaceLeInZeile(0, eingetragen, anderer);
    ASSERT_EQ(unt->m_aKoppZeilen[0].m_pVorLe, eingetragen);

    EXPECT_EQ(LehrerLautUnterricht(false), 1);
    EXPECT_EQ(unt->m_apLe.front(), anderer);
    EXPECT_EQ(LehrerLautUnterricht(true), 1);
    EXPECT_EQ(unt->m_apLe.front(), eingetragen);
    EXPECT_EQ(LehrerLautUnterricht(false), 0);
}

TEST(OptProzentTest, OnlyOneToNinetyEightIsAShare)
{
    const std::pair<int, int> faelle[] = {{0, 0}, {1, 1}, {98, 98}, {99, 0}, {100, 0}, {255, 0}, {999, 0}, {-5, 0}};
    for (const auto& [gelesen, erwartet] : faelle) EXPECT_EQ(COptEinstellungen::ProzentZuVerplanen(gelesen), erwartet) << gelesen;
}

}  // namespace

namespace {

// A status view that schedules a pause after the first plan and records
// what the run told it; the window pumping continues the run after three
// rounds.
class PausenStatus final : public IOptStatus {
public:
    void UpdateProgress() override
    {
        ++serien;
        if (serien == 1) (void)OptPauseSpaeter(TheOptimierung(), true, false);
    }
    void UpdateCounters() override { ++zaehler; }
    void SetResultRow(int /*zeile*/, int /*index*/) override {}
    void ShowResultRows() override { ++zeilen; }
    void SetStageText() override { ++stufen; }
    void SetStatusText(int /*text*/, int /*sekunden*/) override {}
    void ShowFinished() override { ++fertig; }
    void OnStopNow() override { (void)OptPauseUmschalten(TheOptimierung()); }

    int serien = 0;
    int zaehler = 0;
    int zeilen = 0;
    int stufen = 0;
    int fertig = 0;
};

class PausenPumpe final : public IFensterDienste {
public:
    void PumpMessages() override
    {
        if ((TheOptimierung().m_nLaufFlags & COptimierung::kPause) == 0) return;
        if (++pausenRunden == 3) (void)OptPauseUmschalten(TheOptimierung());
    }
    int pausenRunden = 0;
};

TEST_F(OptSteuerungTest, APauseAfterThePlanWaitsUntilTheViewContinues)
{
    PausenStatus status;
    PausenPumpe pumpe;
    IFensterDienste* vorher = SetFensterDienste(&pumpe);
    SetOptPlaeneOeffner([&status] { TheOptimierung().m_pStatus = &status; });
    TheOptEinstellungen().m_nPlaeneJeSerie = 2;
    TheOptEinstellungen().m_nSchritteJePlan = 1;
    KleinLaufBericht bericht;
    EXPECT_TRUE(TheOptimierung().Run(bericht));
    TheOptimierung().m_pStatus = nullptr;
    SetOptPlaeneOeffner({});
    SetFensterDienste(vorher);
    EXPECT_EQ(pumpe.pausenRunden, 3);
    EXPECT_EQ(status.serien, 1);
    EXPECT_GE(status.zeilen, 2);
    EXPECT_GT(status.zaehler, 0);
    EXPECT_GT(status.stufen, 0);
    EXPECT_EQ(status.fertig, 1);
    EXPECT_EQ(TheOptimierung().m_nLaufFlags & (COptimierung::kPause | COptimierung::kPauseNachPlan), 0);
}

}  // namespace
