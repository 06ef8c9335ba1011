// A run on a small school whose classes and a teacher keep a break window
// free: the plan checked slot by slot.

#include <gtest/gtest.h>

#include "base/tageswerte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/klale.h"
#include "model/le.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/blockteilung.h"
#include "optimiser/optimierung.h"
#include "optimiser/reparatur.h"
#include "schulgenerator/schulgenerator.h"
#include "support/fixture.h"
#include "kleinlauf.h"

namespace {

class PausenFensterLaufTest : public KleinLaufTest {
protected:
    void SetUp() override
    {
        KleinLaufTest::SetUp();
        fixture::Leeren();
        CSchulGenerator(11, {.klassen = 3, .lehrer = 11, .faecher = 8, .raeume = 4, .unterrichte = 30,
                             .platzierteUnterrichte = 0})
            .Erzeuge();
        SetPlanVorbereitung(0);
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_nPlaeneJeSerie = 2;
        e.m_nSchritteJePlan = 3;
        e.m_nProzentKlassenstunden = 0;
        e.m_nBedingtFixieren = 0;
    }

    static void Fenster(CKlaLe& element, int von, int bis, int tage)
    {
        element.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreVon] = static_cast<std::uint8_t>(von);
        element.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreBis] = static_cast<std::uint8_t>(bis);
        element.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage] = static_cast<std::uint8_t>(tage);
    }

    // The days on which no lesson stands at the element's periods von..bis.
    static int FreieTage(const CStpEl& element, int von, int bis)
    {
        const CZeitraster& raster = TheZeitraster();
        int frei = 0;
        for (int tag = 1; tag <= raster.GetTage(); ++tag) {
            bool leer = true;
            for (int s = 1; s <= raster.GetStunden(); ++s) {
                const CZrStunde* zr = raster.GetStunde(s);
                if (zr == nullptr || zr->m_nTag != tag || zr->m_nPeriode < von || zr->m_nPeriode > bis) continue;
                if (element.m_aSlots.GetUnt(s) != nullptr) leer = false;
            }
            frei += leer ? 1 : 0;
        }
        return frei;
    }
};

// Every class keeps periods 3 and 4 free on two days and the busiest
// teacher periods 1 and 2 on three; the plan places every hour, nothing on
// a collision, no block split, and each window free on its days. Without
// the windows the same run fills them.
TEST_F(PausenFensterLaufTest, EveryHourStandsAndEachBreakWindowIsFreeOnItsDays)
{
    std::vector<CKla*> klassen;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) klassen.push_back(static_cast<CKla*>(element.get()));
    CLe* lehrer = nullptr;
    int meiste = 0;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        auto* le = static_cast<CLe*>(element.get());
        int stunden = 0;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (std::find(unt->m_apLe.begin(), unt->m_apLe.end(), le) != unt->m_apLe.end()) stunden += unt->m_nStunden;
        }
        if (stunden > meiste) {
            meiste = stunden;
            lehrer = le;
        }
    }
    ASSERT_EQ(klassen.size(), 3U);
    ASSERT_NE(lehrer, nullptr);

    Lauf('A');
    int ohneFenster = 0;
    for (const CKla* kla : klassen) ohneFenster += FreieTage(*kla, 3, 4) >= 2 ? 1 : 0;
    EXPECT_LT(ohneFenster, 3) << "the school keeps the windows free by itself: the test shows nothing";

    for (CKla* kla : klassen) Fenster(*kla, 3, 4, 2);
    Fenster(*lehrer, 1, 2, 3);
    SetPlanVorbereitung(0);
    Lauf('A');
    int offen = 0;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->m_nOffen;
    EXPECT_EQ(offen, 0);
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
    EXPECT_EQ(GeteilteBloecke(), 0);
    for (const CKla* kla : klassen) {
        SCOPED_TRACE(kla->m_strName);
        EXPECT_GE(FreieTage(*kla, 3, 4), 2);
    }
    EXPECT_GE(FreieTage(*lehrer, 1, 2), 3);
}

}  // namespace
