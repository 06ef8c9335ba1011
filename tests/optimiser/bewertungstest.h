#pragma once
// The fixture of the evaluation tests: the small school on a week of five
// days of six morning periods, every weight 0 unless a test sets one, the
// controller idle (not placing), no current slot.

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/gewichtwerte.h"
#include "model/optimiererdienste.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "sechsperioden.h"
#include "support/fixture.h"
#include "support/stpelschule.h"
#include "support/testenv.h"

class BewertungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 6, 0);
        m_pVorher = OptimiererAnmelden();
        Gewichte({});
        COptimierung::SetPlanung(0);
        TheBewertungsZustand().m_cModus = ' ';
        CBewertung& bew = TheBewertung();
        bew.Zuruecksetzen();
        bew.Dimensionieren();
    }
    void TearDown() override
    {
        TheBewertung().Zuruecksetzen();
        COptimierung::SetPlanung(0);
        SetOptimiererDienste(m_pVorher);
        SchulTest::TearDown();
    }

    struct Gewicht {
        int position;
        int wert;
    };
    // Every weight 0 but the given ones.
    static void Gewichte(std::initializer_list<Gewicht> gewichte)
    {
        CGewichtWerte werte;
        for (const Gewicht g : gewichte) werte.m_aW[static_cast<std::size_t>(g.position)] = g.wert;
        TheBewertung().GewichteUebernehmen(werte);
    }
    static int Wert(int slot) { return TheBewertung().Wert(slot); }

    stpelschule::Unterrichte m_Unterrichte;
    IOptimiererDienste* m_pVorher = nullptr;
};
