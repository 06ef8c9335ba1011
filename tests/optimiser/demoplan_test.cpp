// The demo school can be planned: no class or teacher needs more periods
// than its week holds, a first run with the values the control dialog
// opens with places every weekly period without a collision, and the room
// optimisation then finds a room for every placed period.
//
// The run leaves its best plan in the timetable with the plan's rooms. The
// few periods the plan has without a room are those whose room (and every
// alternative) another lesson of the plan holds at that slot; the room
// optimisation gives them one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "document/hdoc.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "optimiser/optbericht.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/raumoptimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

namespace fs = std::filesystem;

class OhneArbeitsdateien final : public IOptBericht {
public:
    bool SpeichereArbeitsdatei(const fs::path& /*pfad*/) override { return false; }
};

// The timetable as the lessons' placements give it.
struct Belegung {
    int stunden = 0;        // weekly periods of every lesson
    int platziert = 0;      // placed periods
    int ohneRaum = 0;       // room rows of placed periods without a room
    int kollisionen = 0;    // class, student, teacher or room held twice at a slot
};

Belegung Zaehle()
{
    Belegung b;
    std::map<std::pair<const CElement*, int>, int> belegt;
    const auto belege = [&](const CElement* element, int slot) {
        if (++belegt[{element, slot}] == 2) ++b.kollisionen;
    };
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        b.stunden += unt->m_nStunden;
        for (const CUntStd& std : unt->m_aStd) {
            if (!std.IstPlatziert()) continue;
            ++b.platziert;
            // The courses of a band share their class: their students
            // must not meet.
            if (unt->m_pSchueler != nullptr) {
                for (const CStudent* student : unt->m_pSchueler->m_apStudenten) belege(student, std.m_nStunde);
            } else {
                for (const CKla* kla : unt->m_apKla) belege(kla, std.m_nStunde);
            }
            for (const CLe* le : unt->m_apLe) belege(le, std.m_nStunde);
            b.ohneRaum += static_cast<int>(unt->m_aRaumZeilen.size()) - static_cast<int>(std.m_apRaeume.size());
            for (const CRaum* raum : std.m_apRaeume) {
                if (raum == nullptr) {
                    ++b.ohneRaum;
                } else {
                    belege(raum, std.m_nStunde);
                }
            }
        }
    }
    return b;
}

// The count of the diagnosis line of the check and element kind; empty
// when the list does not hold it.
std::string DiagnoseAnzahl(int pruefung, char art)
{
    CDiagFenster& d = TheDiagFenster();
    for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
        if (d.m_aZeilen[i].nPruefung == pruefung && d.m_aZeilen[i].cArt == art) {
            d.SelectLine(static_cast<int>(i));
            return d.CountText();
        }
    }
    return {};
}

TEST(DemoPlan, NoClassOrTeacherIsOverbookedAndAFirstRunPlacesEveryPeriod)
{
    const fs::path kopie = testenv::FreshDir("demoplan") / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    IOptimiererDienste* vorher = OptimiererAnmelden();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        CDiagFenster& d = TheDiagFenster();
        d.Reset();
        d.FillCheckList(false);
        d.ApplyWeek();
        d.FillCheckList(true);
        EXPECT_EQ(DiagnoseAnzahl(44, 'K'), "0");  // "Klasse überbelegt"
        EXPECT_EQ(DiagnoseAnzahl(44, 'L'), "0");  // "Lehrer überbelegt"
        d.Reset();

        // OK in the control dialog as it opens.
        COptSteuerWerte werte = SteuerWerteLaden(TheOptEinstellungen(), TheOptimierung());
        ASSERT_EQ(SteuerWerteUebernehmen(werte, TheOptEinstellungen(), TheOptimierung()), 0);
        OhneArbeitsdateien bericht;
        ASSERT_TRUE(TheOptimierung().Run(bericht));
        EXPECT_EQ(TheOptimierung().m_Ergebnisse.m_aBeste[0].m_nNichtVerplant, 0);
        const Belegung b = Zaehle();
        EXPECT_GT(b.stunden, 300);
        EXPECT_EQ(b.platziert, b.stunden);
        EXPECT_EQ(b.kollisionen, 0);
        // The timetable holds the best plan with the rooms it was found
        // with: a period is without a room only where the plan had none.
        COptErgebnisse& ergebnisse = TheOptimierung().m_Ergebnisse;
        ergebnisse.SaveAllLessons();
        EXPECT_TRUE(ergebnisse.IsKnownPlan(0));
        EXPECT_EQ(b.ohneRaum, std::ranges::count(ergebnisse.m_aPlaene[0].m_apRaeume, nullptr));
        // The rooms suffice: the room optimisation gives every placed
        // period its rooms.
        ASSERT_TRUE(TheRaumOptimierung().Run());
        TheRaumOptimierung().Vergessen();
        const Belegung mitRaeumen = Zaehle();
        EXPECT_EQ(mitRaeumen.ohneRaum, 0);
        EXPECT_EQ(mitRaeumen.kollisionen, 0);
        TheBewertung().Zuruecksetzen();
        doc.OnCloseDocument();
    }
    COptimierung::SetPlanung(0);
    TheOptimierung().m_nLaufFlags = 0;
    SetOptimiererDienste(vorher);
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

}  // namespace
