#pragma once
// The school of the diagnosis tests: the small school of the fixture with
// lessons placed into its elements, and the computation of one line of the
// check list over the prepared planning structures, for the period and for
// the minute timetable.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/progmodus.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/opteinstellungen.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/optimierung.h"
#include "planning/diagfenster.h"
#include "planning/meldungen.h"
#include "support/fixture.h"
#include "support/folgschule.h"

constexpr int DiagSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

class DiagTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = OptimiererAnmelden();
        SetPlanVorbereitung(0);
        TheDiagFenster().Reset();
        m_strGewichte = TheOptEinstellungen().m_strGewichte;
    }
    void TearDown() override
    {
        TheDiagFenster().m_Fortschritt = nullptr;  // a test's hook must not outlive it
        TheDiagFenster().Reset();
        TheOptEinstellungen().m_strGewichte = m_strGewichte;
        CProgModus::SetLightModus(false);
        SetLandKz("");
        COptimierung::SetPlanung(0);
        SetPlanVorbereitung(0);
        SetOptimiererDienste(m_pVorher);
        TheMeldungen().Clear(0);
        TheDaten().m_apUntFolgen.clear();
        TheUntListe().m_apPlanListe.clear();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }

    static CUnt& Geplant(int nummer, int stunden, std::initializer_list<int> slots, CKla* kla, CLe* le = nullptr)
    {
        return folgschule::Geplant(nummer, stunden, slots, kla, le);
    }

    // Computes the line of the check (the first line with that number) over
    // the prepared structures; false when the line is not listed.
    static bool Rechne(int pruefung, char art = 0)
    {
        CDiagFenster& d = TheDiagFenster();
        SetPlanVorbereitung(0);
        TheOptimierung().Vorbereiten();
        d.FillCheckList(false);
        for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
            const CDiagZeile& z = d.m_aZeilen[i];
            if (z.nPruefung == pruefung && (art == 0 || z.cArt == art)) return d.SelectLine(static_cast<int>(i));
        }
        return false;
    }
    static std::vector<int> Nummern()
    {
        std::vector<int> nummern;
        for (const CDiagFehler& f : TheDiagFenster().m_aFehler) nummern.push_back(f.pUnt != nullptr ? f.pUnt->m_nNummer : 0);
        return nummern;
    }

    IOptimiererDienste* m_pVorher = nullptr;
    std::string m_strGewichte;
};

// A lesson of the class (and teacher) at the slot from `beginn` for
// `laenge` minutes.
inline CUnt& DiagMinutenUnt(int nummer, int slot, int beginn, int laenge, CKla* kla, CLe* le = nullptr, CFa* fa = nullptr)
{
    CUnt& unt = le != nullptr ? folgschule::NeuerUnt(nummer, 1, {kla}, {le}) : folgschule::NeuerUnt(nummer, 1, {kla});
    if (fa != nullptr) unt.m_apFa.push_back(fa);
    for (CStpEl* el : {static_cast<CStpEl*>(kla), static_cast<CStpEl*>(le)}) {
        if (el == nullptr) continue;
        auto& eintrag = el->m_aSlots[static_cast<std::size_t>(slot)];
        eintrag.m_pUnt = &unt;
        eintrag.m_nZustand = static_cast<std::uint32_t>(beginn) << 16;
        eintrag.m_nLaenge = static_cast<std::int16_t>(laenge);
    }
    return unt;
}

// The minute timetable: lessons entered into the slot tables with their
// start minute and length.
class DiagMinutenTest : public DiagTest {
protected:
    void SetUp() override
    {
        DiagTest::SetUp();
        TheMinutenEinstellungen().m_bMinutenModus = true;
        // A gap is a free stretch of a lesson's length.
        TheMinutenEinstellungen().m_nStdLaenge = 45;
    }
    void TearDown() override
    {
        DiagTest::TearDown();
    }
    static CUnt& Minuten(int nummer, int slot, int beginn, int laenge, CKla* kla, CLe* le = nullptr, CFa* fa = nullptr)
    {
        return DiagMinutenUnt(nummer, slot, beginn, laenge, kla, le, fa);
    }
    static bool RechneMinuten(int pruefung, char art)
    {
        CDiagFenster& d = TheDiagFenster();
        d.FillCheckList(false);
        for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
            const CDiagZeile& z = d.m_aZeilen[i];
            if (z.nPruefung == pruefung && z.cArt == art) return d.SelectLine(static_cast<int>(i));
        }
        return false;
    }
    void Tagesplan()
    {
        // Keep the slot tables sized before the lessons go in.
        for (CStpEl* el : {static_cast<CStpEl*>(m_Schule.k1a), static_cast<CStpEl*>(m_Schule.hugo)}) {
            el->m_aSlots.Dimensionieren(TheZeitraster().GetStunden());
        }
    }
};
