#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/automeldungenrecorder.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/abt.h"
#include "model/planerdienste.h"
#include "model/untliste.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

using untlisteschule::Inaktiv;
using untlisteschule::Loeschen;
using untlisteschule::Neu;

// The planner as the planning list sees it.
class PlanerStub final : public IPlanerDienste {
public:
    PlanerStub() : m_pVorher(SetPlanerDienste(this)) {}
    ~PlanerStub() override { SetPlanerDienste(m_pVorher); }
    PlanerStub(const PlanerStub&) = delete;
    PlanerStub& operator=(const PlanerStub&) = delete;

    [[nodiscard]] int LaufZustand() const override { return laufZustand; }
    void LaeufeZuruecksetzen() override { ++zurueckgesetzt; }
    void PlanungsdatenZuruecksetzen(CUnt& /*unt*/) override { ++planungsdaten; }
    void UeberlastPruefen() override { geprueft = TheUntListe().m_apPlanListe.size(); }

    int laufZustand = 0;
    int zurueckgesetzt = 0;
    int planungsdaten = 0;
    std::size_t geprueft = 99;

private:
    IPlanerDienste* m_pVorher;
};

class PlanListeTest : public SchulTest {
protected:
    // A range of `schultage` school days (no calendar needed).
    CZeitbereich& Bereich(int schultage, std::uint16_t wochentypen = CZeitbereich::kAlleWochentypen)
    {
        m_Bereiche.push_back(std::make_unique<CZeitbereich>());
        m_Bereiche.back()->m_nSchultage = static_cast<std::uint16_t>(schultage);
        m_Bereiche.back()->m_nWochentypen = wochentypen;
        return *m_Bereiche.back();
    }

    std::vector<CUnt*>& PlanListe() { return m_Liste.m_apPlanListe; }
    static bool GruppenStart(const CUnt* unt) { return (unt->m_aZustandPlanung[0] & CUnt::kPlanGruppenStart) != 0; }

    CUntListe& m_Liste = TheUntListe();
    std::vector<std::unique_ptr<CZeitbereich>> m_Bereiche;
    PlanerStub m_Planer;
    AutoMeldungenRecorder m_Meldungen;
};

TEST_F(PlanListeTest, HoldsTheLessonsThatTakePlaceWithTheirClassPeriods)
{
    CZeitbereich& jahr = Bereich(180);
    CUnt& a = Neu(1, {m_Schule.k1a, m_Schule.k1b});
    a.m_nStunden = 3;
    CUnt& ohneNummer = Neu(0, {m_Schule.k1a});
    CUnt& geloescht = Neu(2, {m_Schule.k1a});
    Loeschen(geloescht);
    CUnt& inaktiv = Neu(3, {m_Schule.k2a});
    Inaktiv(inaktiv);
    CUnt& b = Neu(4, {m_Schule.k2a, m_Schule.k1a});
    b.m_nStunden = 2;
    for (CUnt* unt : {&a, &ohneNummer, &geloescht, &inaktiv, &b}) unt->m_pZeitbereich = &jahr;

    m_Liste.ResetPlanMarks();
    EXPECT_EQ(PlanListe(), (std::vector<CUnt*>{&a, &b}));
    EXPECT_EQ(m_Liste.m_nPlanKlassenStunden, 3 * 2 + 2 * 2);
    // Class-list indexes, ascending: 1a 0, 1b 1, 2a 2.
    EXPECT_EQ(b.GetKlaIndexes(), (std::vector<std::uint16_t>{0, 2}));
    EXPECT_EQ(inaktiv.GetKlaIndexes(), std::vector<std::uint16_t>{2});
    EXPECT_TRUE(ohneNummer.GetKlaIndexes().empty());
    EXPECT_EQ(m_Planer.zurueckgesetzt, 1);
    EXPECT_EQ(m_Planer.planungsdaten, 3);  // a, inaktiv, b
    EXPECT_EQ(m_Planer.geprueft, 2U);     // after the sort
    EXPECT_TRUE(m_Meldungen.eintraege.empty());
}

TEST_F(PlanListeTest, OnlyLessonsThatNeverTakePlaceLeaveTheLastOneInTheList)
{
    CZeitbereich& leer = Bereich(0);
    CUnt& a = Neu(1, {m_Schule.k1a});
    CUnt& b = Neu(2, {m_Schule.k1b});
    a.m_pZeitbereich = &leer;
    b.m_pZeitbereich = &leer;
    m_Liste.ResetPlanMarks();
    EXPECT_EQ(PlanListe(), std::vector<CUnt*>{&b});
    EXPECT_NE(a.m_aZustandPlanung[0] & CUnt::kPlanNieStatt, 0);
    EXPECT_NE(b.m_aZustandPlanung[0] & CUnt::kPlanNieStatt, 0);
    ASSERT_EQ(m_Meldungen.eintraege.size(), 2U);
    EXPECT_EQ(m_Meldungen.eintraege[0].nr, 10023);
    EXPECT_EQ(m_Meldungen.eintraege[0].text, "Unterricht: 1");
    EXPECT_EQ(m_Meldungen.eintraege[0].flags, 35);

    // A lesson that takes place after them: the list holds it alone, and
    // the marks of the others are cleared once they take place.
    CZeitbereich& jahr = Bereich(180);
    CUnt& c = Neu(3, {m_Schule.k2a});
    c.m_pZeitbereich = &jahr;
    a.m_pZeitbereich = &jahr;
    m_Liste.ResetPlanMarks();
    EXPECT_EQ(PlanListe(), (std::vector<CUnt*>{&a, &c}));
    EXPECT_EQ(a.m_aZustandPlanung[0] & CUnt::kPlanNieStatt, 0);
}

TEST_F(PlanListeTest, SomeWeekTypesInAShortYearNeverTakingPlaceAreNotReported)
{
    testenv::SetSchuljahr(20240902, 20240910, 2);  // 9 days, A/B weeks
    CUnt& nurB = Neu(1, {m_Schule.k1a});
    nurB.m_pZeitbereich = &Bereich(0, 0x4000);
    CUnt& alle = Neu(2, {m_Schule.k1a});
    alle.m_pZeitbereich = &Bereich(0);
    m_Liste.ResetPlanMarks();
    ASSERT_EQ(m_Meldungen.eintraege.size(), 1U);
    EXPECT_EQ(m_Meldungen.eintraege[0].text, "Unterricht: 2");
    testenv::SetSchuljahr(0, 0);
}

TEST_F(PlanListeTest, SortPutsMoreDaysAndMoreClassesFirstAndMarksGroupStarts)
{
    CZeitbereich& jahr = Bereich(180);
    CZeitbereich& halb = Bereich(90);
    CUnt& kurz = Neu(1, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a});
    kurz.m_pZeitbereich = &halb;
    CUnt& zwei = Neu(2, {m_Schule.k1a, m_Schule.k2a});
    zwei.m_pZeitbereich = &jahr;
    CUnt& drei = Neu(3, {m_Schule.k2a, m_Schule.k1b, m_Schule.k1a});
    drei.m_pZeitbereich = &jahr;
    CUnt& eins2a = Neu(4, {m_Schule.k2a});
    eins2a.m_pZeitbereich = &jahr;
    CUnt& eins1a = Neu(5, {m_Schule.k1a});
    eins1a.m_pZeitbereich = &jahr;
    CUnt& nochEins1a = Neu(6, {m_Schule.k1a});
    nochEins1a.m_pZeitbereich = &jahr;

    m_Liste.ResetPlanMarks();
    EXPECT_EQ(PlanListe(), (std::vector<CUnt*>{&drei, &zwei, &eins1a, &nochEins1a, &eins2a, &kurz}));
    // A group starts where the range, the class count or the classes differ.
    std::vector<bool> starts;
    for (const CUnt* unt : PlanListe()) starts.push_back(GruppenStart(unt));
    EXPECT_EQ(starts, (std::vector<bool>{true, true, true, false, true, true}));

    // A single lesson gets no mark.
    Loeschen(zwei);
    Loeschen(drei);
    Loeschen(eins2a);
    Loeschen(eins1a);
    Loeschen(nochEins1a);
    m_Liste.ResetPlanMarks();
    ASSERT_EQ(PlanListe(), std::vector<CUnt*>{&kurz});
    EXPECT_FALSE(GruppenStart(&kurz));
}

TEST_F(PlanListeTest, SameRangeThreeClassesBeforeTwoAndBothStartAGroup)
{
    CZeitbereich& jahr = Bereich(180);
    CUnt& zwei = Neu(1, {m_Schule.k1a, m_Schule.k1b});
    CUnt& drei = Neu(2, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a});
    zwei.m_pZeitbereich = &jahr;
    drei.m_pZeitbereich = &jahr;
    m_Liste.ResetPlanMarks();
    EXPECT_EQ(PlanListe(), (std::vector<CUnt*>{&drei, &zwei}));
    EXPECT_TRUE(GruppenStart(&drei));
    EXPECT_TRUE(GruppenStart(&zwei));
}

TEST_F(PlanListeTest, LessonsOutsideTheRestrictionAreKeptAsTheyAre)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "Abt1"));
    m_Schule.k1a->m_pAbt = abt;
    CUnt& innen = Neu(1, {m_Schule.k1a});
    CUnt& aussen = Neu(2, {m_Schule.k1b});
    CUnt& ohneKlasse = Neu(3, {}, {}, {m_Schule.de});
    TheDaten().m_pEinschraenkung = abt;
    m_Liste.ResetPlanMarks();
    TheDaten().m_pEinschraenkung = nullptr;
    EXPECT_EQ(innen.m_aZustandPlanung[0] & CUnt::kPlanBehalten, 0);
    EXPECT_NE(aussen.m_aZustandPlanung[0] & CUnt::kPlanBehalten, 0);
    EXPECT_NE(ohneKlasse.m_aZustandPlanung[0] & CUnt::kPlanBehalten, 0);
    // Outside a run they stay in the planning list.
    EXPECT_EQ(PlanListe().size(), 3U);

    // In a run that places anew an unplaced one is left out.
    m_Planer.laufZustand = 1;
    TheDaten().m_pEinschraenkung = abt;
    aussen.m_aStd.resize(3);
    m_Liste.ResetPlanMarks();
    TheDaten().m_pEinschraenkung = nullptr;
    EXPECT_EQ(PlanListe(), std::vector<CUnt*>{&innen});
}

TEST_F(PlanListeTest, HandPlacedLessonsKeepOnlyTheirFixedPlacementsInARunThatPlacesAnew)
{
    // Weekly periods placed at the slots, the first `fix` of them fixed.
    const auto platziert = [](CUnt& unt, std::vector<int> stunden, std::size_t fix) {
        unt.m_nFlags |= CUnt::kManuell;
        unt.m_nStunden = static_cast<std::uint8_t>(stunden.size());
        unt.m_aStd.resize(3 * stunden.size());
        for (std::size_t i = 0; i < stunden.size(); ++i) {
            unt.m_aStd[i].m_nStunde = static_cast<std::int16_t>(stunden[i]);
            if (i < fix) unt.m_aStd[i].m_nFlags |= CUntStd::kFixiert;
        }
    };
    const auto plaetze = [](const CUnt& unt) {
        std::vector<int> result;
        for (std::size_t i = 0; i < unt.m_nStunden; ++i) result.push_back(unt.m_aStd[i].m_nStunde);
        return result;
    };
    CUnt& teilweiseFix = Neu(1, {m_Schule.k1a});
    platziert(teilweiseFix, {5, 3, 7}, 1);
    CUnt& ohneFix = Neu(2, {m_Schule.k1b});
    platziert(ohneFix, {4}, 0);
    CUnt& ganzFixiert = Neu(3, {m_Schule.k2a});
    platziert(ganzFixiert, {9, 10}, 0);
    ganzFixiert.m_nFlags |= CUnt::kFixiert;

    // Outside a run nothing moves and nothing is kept as it is.
    m_Liste.ResetPlanMarks();
    EXPECT_TRUE(m_Liste.HatAenderung(CUntListe::kNurFixierteBleiben));
    EXPECT_EQ(plaetze(teilweiseFix), (std::vector<int>{5, 3, 7}));
    EXPECT_EQ(teilweiseFix.m_aZustandPlanung[0] & CUnt::kPlanBehalten, 0);

    m_Planer.laufZustand = 1;
    m_Liste.ResetPlanMarks();
    EXPECT_EQ(plaetze(teilweiseFix), (std::vector<int>{5, 0, 0}));
    EXPECT_EQ(plaetze(ohneFix), std::vector<int>{0});
    EXPECT_EQ(plaetze(ganzFixiert), (std::vector<int>{9, 10}));
    EXPECT_NE(teilweiseFix.m_aZustandPlanung[0] & CUnt::kPlanBehalten, 0);
    // A lesson left without a fixed placement is left out.
    EXPECT_EQ(PlanListe(), (std::vector<CUnt*>{&teilweiseFix, &ganzFixiert}));
}

TEST_F(PlanListeTest, NeuNummerierenNumbersTheLessonsThatAreNotDeletedInListOrder)
{
    CUnt& a = Neu(17);
    CUnt& geloescht = Neu(3);
    Loeschen(geloescht);
    CUnt& b = Neu(5);
    m_Liste.NeuNummerieren();
    EXPECT_EQ(a.m_nNummer, 1);
    EXPECT_EQ(geloescht.m_nNummer, 3);
    EXPECT_EQ(b.m_nNummer, 2);
    // The change is processed at once.
    EXPECT_FALSE(m_Liste.HatAenderung(CUntListe::kGeaendert));
}

}  // namespace
