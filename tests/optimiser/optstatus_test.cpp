// The status view's texts and buttons without widgets: stage texts by
// phase, result cells, the time text, the pause and cancel buttons' run
// flags, the once-a-second refresh and the count of stored plans.
#include <gtest/gtest.h>

#include "base/zahltext.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"
#include "optimiser/optstatus.h"

namespace {

class OptStatusTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        COptimierung::SetPlanung(0);
        TheOptimierung().m_nLaufFlags = 0;
        TheOptimierung().m_nDurchgang = 0;
    }
};

TEST_F(OptStatusTest, TheStageTextFollowsThePhase)
{
    COptimierung& opt = TheOptimierung();
    opt.m_nStufe = 4;
    opt.m_nDurchgang = 7;
    COptimierung::SetPlanung(COptimierung::kPlanungLauf);
    EXPECT_EQ(OptStufenText(opt), "Tabellen aufbauen");
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    EXPECT_EQ(OptStufenText(opt), "Setz-Optimierung - Stufe: 7");
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    EXPECT_EQ(OptStufenText(opt), "Tausch-Optimierung - Stufe: 4 (4)");
    opt.m_nDurchgang = 2;
    EXPECT_EQ(OptStufenText(opt), "Tausch-Optimierung - Stufe: 2 (4)");
    opt.m_cStrategie = 'C';
    opt.m_nSerie = 3;
    opt.m_nPlanInSerie = 12;
    EXPECT_EQ(OptStrategieText(opt), "Strategie: C");
    EXPECT_EQ(OptSerienText(opt), "3. Serie");
    EXPECT_EQ(OptPlanText(opt), "12. Plan der Serie");
}

TEST_F(OptStatusTest, CellsTimesAndThePercentCell)
{
    const COptErgebnis zeile{1234567, 3, 45, 12};
    const std::array<std::string, 4> zellen = OptErgebnisZellen(zeile);
    EXPECT_EQ(zellen[0], NumberWithGroups(1234567));
    EXPECT_EQ(zellen[1], "12");
    EXPECT_EQ(zellen[2], "3");
    EXPECT_EQ(zellen[3], "45");
    EXPECT_EQ(OptErgebnisZellen(COptErgebnis::Leer())[0], "");

    const std::pair<int, const char*> zeiten[] = {{0, "00"}, {59, "59"}, {60, "01.00"}, {3599, "59.59"}, {3600, "1.00.00"},
                                                  {36061, "10.01.01"}};
    for (const auto& [sekunden, text] : zeiten) EXPECT_EQ(OptZeitText(sekunden), text) << sekunden;

    COptimierung& opt = TheOptimierung();
    for (const auto& [prozent, text] : {std::pair<int, const char*>{0, ""}, {1, "   1 %"}, {98, "   98 %"}}) {
        opt.m_nProzent = prozent;
        EXPECT_EQ(OptProzentZelle(opt), text) << prozent;
    }
    opt.m_nProzent = 0;
}

TEST_F(OptStatusTest, PauseTwiceContinuesAndCancelClearsThePauses)
{
    COptimierung& opt = TheOptimierung();
    COptStatusAnzeige anzeige = OptPauseUmschalten(opt);
    EXPECT_EQ(opt.m_nLaufFlags, COptimierung::kPause);
    EXPECT_EQ(anzeige.m_nStatusText, 4);  // "Optim. angehalten"
    EXPECT_EQ(anzeige.m_nKnopfText, 8);   // "Fortsetzen"
    anzeige = OptPauseUmschalten(opt);
    EXPECT_EQ(opt.m_nLaufFlags, 0);
    EXPECT_EQ(anzeige.m_nStatusText, 1);
    EXPECT_EQ(anzeige.m_nKnopfText, 5);   // "Sofort"

    anzeige = OptPauseSpaeter(opt, true, false);
    EXPECT_EQ(opt.m_nLaufFlags, COptimierung::kPauseNachPlan);
    EXPECT_EQ(anzeige.m_nStatusText, 5);
    anzeige = OptPauseSpaeter(opt, false, true);
    EXPECT_EQ(opt.m_nLaufFlags, COptimierung::kPauseNachSerie);
    EXPECT_EQ(anzeige.m_nStatusText, 6);

    opt.m_nLaufFlags |= COptimierung::kPause;
    anzeige = OptAbbrechen(opt);
    EXPECT_EQ(opt.m_nLaufFlags, COptimierung::kStop);
    EXPECT_EQ(anzeige.m_nStatusText, 3);
    EXPECT_EQ(anzeige.m_nKnopfText, 5);
    // A stopped run is not paused again.
    anzeige = OptPauseUmschalten(opt);
    EXPECT_EQ(anzeige.m_nStatusText, 0);
    EXPECT_EQ(opt.m_nLaufFlags, COptimierung::kStop);
    // Scheduling a pause takes the stop back.
    (void)OptPauseSpaeter(opt, false, false);
    EXPECT_EQ(opt.m_nLaufFlags, 0);
}

TEST_F(OptStatusTest, CountersAreWrittenOnceASecondUnlessPhaseOrPassChange)
{
    COptZaehlerTakt takt;
    EXPECT_TRUE(takt.Faellig(10000, 2, 1));
    EXPECT_FALSE(takt.Faellig(10500, 2, 1));
    EXPECT_FALSE(takt.Faellig(10999, 2, 1));
    EXPECT_TRUE(takt.Faellig(10600, 2, 2));
    EXPECT_TRUE(takt.Faellig(10700, 4, 2));
    EXPECT_TRUE(takt.Faellig(11700, 4, 2));
}

TEST_F(OptStatusTest, StoredPlansEndAtTheFirstEmptyRow)
{
    COptErgebnisse ergebnisse;
    ergebnisse.Init(3);
    EXPECT_EQ(OptGespeichertePlaene(ergebnisse), 0);
    ergebnisse.m_aBeste[0] = {100, 1, 2, 0};
    ergebnisse.m_aBeste[1] = {200, 1, 2, 0};
    ergebnisse.m_aBeste[3] = {300, 1, 2, 0};
    EXPECT_EQ(OptGespeichertePlaene(ergebnisse), 2);
    for (auto& zeile : ergebnisse.m_aBeste) zeile = {1, 0, 0, 0};
    EXPECT_EQ(OptGespeichertePlaene(ergebnisse), 10);
}

}  // namespace
