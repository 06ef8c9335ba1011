// The optimisation for several periods: the counts offered per period, the
// series of runs with the user's stop, and the commands' enabling by the
// number of periods.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/befehle.h"
#include "document/befehlsfreigabe.h"
#include "document/menuetextgruppe.h"
#include "app/periodenoptimierung.h"
#include "base/schuljahrbasis.h"
#include "calendar/fensterperfin.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class PeriodenOptTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        AktuellesSchuljahr().m_nSchulwochen = 40;
        ThePeriodenVerw().DeleteAll();
        CFensterPerFin& jahr = ThePerFin(0);
        jahr.Reset();
        jahr.m_nPerioden = 3;
        for (int nummer = 1; nummer <= 3; ++nummer) {
            CUnt* unt = TheUntListe().NewUnt();
            unt->m_nNummer = nummer;
            unt->m_apKla = {m_Schule.k1a};
            unt->m_apFa = {m_Schule.ma};
            unt->m_nStunden = 2;
        }
        jahr.Aufbau();
        // Lesson 1 in periods 1 and 3, lesson 2 only in period 1, lesson 3
        // in all three but ignored in period 3.
        for (const auto& zeile : jahr.Zeilen()) {
            zeile->m_nGesamt = 3;
            for (int i = 0; i < 3; ++i) zeile->SetStunden(i, zeile->GetUntNr() == 2 && i > 0 ? 0 : 1);
        }
        jahr.FindZeile(*TheUntListe().FindByNr(1, 0))->SetStunden(1, 0);
        ASSERT_TRUE(jahr.PeriodenBilden());
        GetUntPer(3, 2)->m_nFlags |= CUnt::kIgnoriert;
    }
    void TearDown() override
    {
        ThePerFin(0).Reset();
        ThePeriodenVerw().DeleteAll();
        TheUntListe().DeleteAll();
        COptimierung& opt = TheOptimierung();
        opt.m_nLaufFlags = 0;
        opt.m_bDialogZeigen = true;
        opt.m_bDiagnoseZuerst = true;
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
};

TEST_F(PeriodenOptTest, CountsPerPeriodLeaveOutDeletedIgnoredAndEmptyLessons)
{
    EXPECT_EQ(PeriodenUnterrichtsAnzahlen(), (std::vector<std::uint16_t>{3, 1, 1}));
}

TEST_F(PeriodenOptTest, RunsEachChosenPeriodUntilTheUserStopsAndReturnsToThePeriodBefore)
{
    ThePeriodenVerw().SetAktivePeriode(1);
    std::vector<int> gelaufen;
    std::vector<bool> dialog;
    std::vector<std::string> angeboten;
    std::vector<std::uint16_t> geprueft;
    CPeriodenOptDienste dienste;
    dienste.m_fnAuswahl = [&](std::vector<CAuswahlZeile>& zeilen, const std::string& titel,
                              const std::vector<std::string>& koepfe) {
        EXPECT_EQ(titel, "Auswahl (Bereich)");
        EXPECT_EQ(koepfe, (std::vector<std::string>{"Periode", "Anzahl Unterrichte"}));
        for (const CAuswahlZeile& zeile : zeilen) angeboten.push_back(zeile.m_aTexte[1] + (zeile.IsChecked() ? "+" : "-"));
        return true;
    };
    dienste.m_fnDiagnose = [&](const std::vector<std::uint16_t>& anzahlen) {
        geprueft = anzahlen;
        return true;
    };
    dienste.m_fnLauf = [&] {
        gelaufen.push_back(ThePeriodenVerw().m_nAktivIndex);
        dialog.push_back(TheOptimierung().m_bDialogZeigen);
        EXPECT_FALSE(TheOptimierung().m_bDiagnoseZuerst) << "the diagnosis ran once before the series";
        if (gelaufen.size() == 2) TheOptimierung().m_nLaufFlags |= COptimierung::kStop;
    };

    EXPECT_EQ(PeriodenOptimierung(dienste), 2);
    EXPECT_EQ(angeboten, (std::vector<std::string>{"3+", "1+", "1+"}));
    EXPECT_EQ(geprueft, (std::vector<std::uint16_t>{3, 1, 1}));
    EXPECT_EQ(gelaufen, (std::vector<int>{0, 1})) << "the stop in the second period ends the series";
    EXPECT_EQ(dialog, (std::vector<bool>{true, false}));
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
    EXPECT_TRUE(TheOptimierung().m_bDialogZeigen);
    EXPECT_TRUE(TheOptimierung().m_bDiagnoseZuerst);
}

TEST_F(PeriodenOptTest, CancelOrNothingChosenRunsNothing)
{
    int laeufe = 0;
    CPeriodenOptDienste dienste;
    dienste.m_fnLauf = [&] { ++laeufe; };
    dienste.m_fnAuswahl = [](std::vector<CAuswahlZeile>&, const std::string&, const std::vector<std::string>&) {
        return false;
    };
    EXPECT_EQ(PeriodenOptimierung(dienste), 0);
    dienste.m_fnAuswahl = [](std::vector<CAuswahlZeile>& zeilen, const std::string&, const std::vector<std::string>&) {
        for (CAuswahlZeile& zeile : zeilen) zeile.SetChecked(false);
        return true;
    };
    EXPECT_EQ(PeriodenOptimierung(dienste), 0);
    dienste.m_fnAuswahl = [](std::vector<CAuswahlZeile>&, const std::string&, const std::vector<std::string>&) {
        return true;
    };
    dienste.m_fnDiagnose = [](const std::vector<std::uint16_t>&) { return false; };
    EXPECT_EQ(PeriodenOptimierung(dienste), 0);
    EXPECT_EQ(laeufe, 0);
}

TEST(PeriodenBefehleTest, EnabledByTheNumberOfPeriods)
{
    for (const int id : {befehl::kJahresPeriodenPlanung, befehl::kMehrperiodenOptimierung, befehl::kSchwerpunktBildung}) EXPECT_FALSE(IstBefehlOffen(id)) << id;
    CMenuTextCache cache;
    const CBefehlsFreigabe freigabe(cache);
    SBefehlsLage lage;
    lage.datenGeladen = true;
    lage.dokumentDa = true;
    for (const bool mehrere : {false, true}) {
        lage.mehrerePerioden = mehrere;
        EXPECT_TRUE(freigabe.Aktualisieren(befehl::kJahresPeriodenPlanung, lage).enabled);
        EXPECT_EQ(freigabe.Aktualisieren(befehl::kSchwerpunktBildung, lage).enabled, !mehrere);
        EXPECT_EQ(freigabe.Aktualisieren(befehl::kMehrperiodenOptimierung, lage).enabled, mehrere);
    }
}

}  // namespace
