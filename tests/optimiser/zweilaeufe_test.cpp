// Optimiser runs own their state: two runs, each on its own copy of one
// school and in its own optimiser context, run in two threads and give
// exactly the timetables of the same runs one after the other; a run leaves
// the context current before it untouched.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "document/schulkopie.h"
#include "model/element.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/optlauf.h"
#include "optimiser/raumoptimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "schulgenerator/schulgenerator.h"
#include "support/stundenplanabbild.h"
#include "kleinlauf.h"

namespace {

using Stundenplan = stundenplan::Abbild;

struct Ergebnis {
    COptErgebnis zeile;
    Stundenplan plan;
    bool gelaufen = false;
    bool raeume = false;
};

Stundenplan PlanDerSchule() { return stundenplan::AbbildDerSchule(); }

// The generated school of these tests in the current school, with short
// runs of strategy A set.
void SchuleErzeugen()
{
    CSchulGenerator(11, {.klassen = 4, .lehrer = 9, .faecher = 10, .raeume = 6, .unterrichte = 70,
                         .platzierteUnterrichte = 0})
        .Erzeuge();
    COptEinstellungen& e = TheOptEinstellungen();
    e.m_cStrategie = 'A';
    e.m_nPlaeneJeSerie = 2;
    e.m_nSchritteJePlan = 3;
    e.m_nProzentKlassenstunden = 0;
    e.m_nErhoehung = 30;
}

// A fresh copy of the generated school, a fresh optimiser context, a run
// and the room optimisation; the timetable they leave.
Ergebnis LaufAufEigenerSchule()
{
    CSchule schule;
    CSchulAuswahl schulAuswahl(schule);
    COptKontext kontext;
    COptKontextAuswahl kontextAuswahl(kontext);
    SchuleErzeugen();
    Ergebnis ergebnis;
    KleinLaufBericht bericht;
    ergebnis.gelaufen = TheOptimierung().Run(bericht);
    ergebnis.zeile = TheOptimierung().m_Ergebnisse.m_aBeste[0];
    ergebnis.raeume = TheRaumOptimierung().Run();
    ergebnis.plan = PlanDerSchule();
    return ergebnis;
}

class ZweiLaeufeTest : public ::testing::Test {
protected:
    void SetUp() override { m_pVorher = OptimiererAnmelden(); }
    void TearDown() override { SetOptimiererDienste(m_pVorher); }

    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(ZweiLaeufeTest, TwoRunsInTwoThreadsGiveWhatTheSameRunsGiveOneAfterTheOther)
{
    const Ergebnis erster = LaufAufEigenerSchule();
    ASSERT_TRUE(erster.gelaufen);
    ASSERT_TRUE(erster.raeume);
    ASSERT_FALSE(erster.zeile.IstLeer());
    ASSERT_FALSE(erster.plan.empty());
    const Ergebnis zweiter = LaufAufEigenerSchule();
    ASSERT_EQ(zweiter.plan, erster.plan);

    Ergebnis a;
    Ergebnis b;
    std::thread ta([&a] { a = LaufAufEigenerSchule(); });
    std::thread tb([&b] { b = LaufAufEigenerSchule(); });
    ta.join();
    tb.join();
    for (const Ergebnis* e : {&a, &b}) {
        EXPECT_TRUE(e->gelaufen);
        EXPECT_EQ(e->zeile, erster.zeile);
        EXPECT_EQ(e->plan, erster.plan);
    }
}

// Copies of the school for runs of their own.
class KopieBericht final : public IOptBericht {
public:
    std::unique_ptr<CSchule> SchuleFuerLauf() override { return SchuleKopieren(); }
    bool SpeichereArbeitsdatei(const std::filesystem::path& /*pfad*/) override { return false; }
};

TEST_F(ZweiLaeufeTest, RunsOnTwoCopiesOfOneSchoolInTwoThreadsHandOverWhatOneRunHandsOver)
{
    CSchule schule;
    const CSchulAuswahl auswahl(schule);
    SchuleErzeugen();
    COptimierung& opt = TheOptimierung();
    opt.SettingsUebernehmen(TheOptEinstellungen());
    KopieBericht bericht;

    // The copies are made here, before any run hands its plan over; the
    // runs read and write only their own.
    COptLauf allein;
    std::array<COptLauf, 2> laeufe;
    ASSERT_TRUE(allein.Kopieren(schule, bericht));
    for (COptLauf& lauf : laeufe) ASSERT_TRUE(lauf.Kopieren(schule, bericht));

    allein.Laufen(opt, bericht);
    allein.Uebergeben(opt);
    const COptErgebnis zeile = opt.m_Ergebnisse.m_aBeste[0];
    const Stundenplan plan = PlanDerSchule();
    ASSERT_FALSE(zeile.IstLeer());

    const auto laufen = [&opt, &bericht](COptLauf& lauf) { lauf.Laufen(opt, bericht); };
    std::thread ta(laufen, std::ref(laeufe[0]));
    std::thread tb(laufen, std::ref(laeufe[1]));
    ta.join();
    tb.join();
    for (const COptLauf& lauf : laeufe) {
        lauf.Uebergeben(opt);
        EXPECT_EQ(opt.m_Ergebnisse.m_aBeste[0], zeile);
        EXPECT_EQ(PlanDerSchule(), plan);
    }
    COptimierung::SetPlanung(0);
}

TEST_F(ZweiLaeufeTest, ARunInItsOwnContextLeavesTheCurrentContextAsItWas)
{
    COptimierung& aussen = TheOptimierung();
    aussen.m_nOptionen = COptimierung::kOptKlassenTausch;
    CBewertung& bewertung = TheBewertung();
    const Ergebnis ergebnis = LaufAufEigenerSchule();
    ASSERT_TRUE(ergebnis.gelaufen);
    EXPECT_EQ(&TheOptimierung(), &aussen);
    EXPECT_EQ(&TheBewertung(), &bewertung);
    EXPECT_EQ(aussen.m_nOptionen, COptimierung::kOptKlassenTausch);
    EXPECT_EQ(aussen.m_nLaufStatus, 0);
    EXPECT_TRUE(TheUntListe().Unterrichte().empty());
    aussen.m_nOptionen = 0;
}

}  // namespace
