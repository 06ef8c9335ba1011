#pragma once
// The small generated school of the run tests in this folder (2 classes, 5
// teachers, 8 subjects, 4 rooms, 40 lessons, nothing placed) with the
// optimiser registered; TearDown restores the settings and the run state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumersetzen.h"
#include "optimiser/uzeitpruefer.h"
#include "optimiser/slotbewertung.h"
#include "schulgenerator/schulgenerator.h"
#include "support/fixture.h"

// No folder: no work file is written; no progress row is asked for.
class KleinLaufBericht final : public IOptBericht {
public:
    bool SpeichereArbeitsdatei(const std::filesystem::path& /*pfad*/) override { return false; }
    [[nodiscard]] bool FortschrittZeilen() const override { return false; }
};

class KleinLaufTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::Leeren();
        m_pVorher = OptimiererAnmelden();
        CSchulGenerator(7, {.klassen = 2, .lehrer = 5, .faecher = 8, .raeume = 4, .unterrichte = 40,
                            .platzierteUnterrichte = 0})
            .Erzeuge();
        SetPlanVorbereitung(0);
    }
    void TearDown() override
    {
        TheBewertung().Zuruecksetzen();
        TheDaten().m_apUntFolgen.clear();
        fixture::Leeren();
        COptimierung::SetPlanung(0);
        SetPlanVorbereitung(0);
        TheOptimierung().m_nLaufFlags = 0;
        TheOptimierung().m_nOptionen = 0;
        TheOptimierung().m_nRechenFaeden = 1;
        TheOptimierung().m_nVariantenFaeden = 0;
        SetOptimiererDienste(m_pVorher);
    }
    // A run with the strategy; the row of the best plan.
    static COptErgebnis Lauf(char strategie)
    {
        TheOptEinstellungen().m_cStrategie = strategie;
        KleinLaufBericht bericht;
        EXPECT_TRUE(TheOptimierung().Run(bericht));
        return TheOptimierung().m_Ergebnisse.m_aBeste[0];
    }

    IOptimiererDienste* m_pVorher = nullptr;
};

// Lessons that share a teacher's slot with another lesson.
inline int LehrerKollisionen()
{
    int kollisionen = 0;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        const auto* le = static_cast<const CLe*>(element.get());
        for (int s = 1; s <= TheZeitraster().GetStunden(); ++s) kollisionen += le->m_aSlots.GetWeitereAnzahl(s);
    }
    return kollisionen;
}

// A fingerprint of the timetable (FNV-1a over every plannable lesson's
// placed plaetze, in slot order): equal plans give equal fingerprints.
inline std::uint64_t PlanFingerabdruck()
{
    std::uint64_t abdruck = 14695981039346656037ULL;
    const auto mischen = [&abdruck](int wert) { abdruck = (abdruck ^ static_cast<std::uint32_t>(wert)) * 1099511628211ULL; };
    for (const CUnt* unt : TheUntListe().m_apPlanListe) {
        std::vector<int> plaetze;
        for (const CUntStd& stunde : unt->m_aStd) {
            if (stunde.IstPlatziert()) plaetze.push_back(stunde.m_nStunde);
        }
        std::sort(plaetze.begin(), plaetze.end());
        for (const int slot : plaetze) mischen(slot);
        mischen(-1);
    }
    return abdruck;
}
