// Runs on a small generated school: the exact result rows of each
// strategy, and the lessons of a course band placed at the same slots.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/daten.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "schulgenerator/schulgenerator.h"
#include "support/fixture.h"
#include "kleinlauf.h"

namespace {

class KleinSchuleTest : public KleinLaufTest {
protected:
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
    for (const Fall& fall : {Fall{'A', {1499, 0, 0, 10}, 10}, Fall{'B', {1499, 0, 0, 10}, 10},
                             Fall{'C', {1501, 0, 0, 10}, 10}, Fall{'D', {1499, 0, 0, 10}, 10}}) {
        SCOPED_TRACE(fall.strategie);
        EXPECT_EQ(Lauf(fall.strategie), fall.zeile);
        int offen = 0;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->m_nOffen;
        EXPECT_EQ(offen, fall.offen);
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
