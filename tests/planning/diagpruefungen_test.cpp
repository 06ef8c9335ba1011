// The checks of the planning diagnosis, each broken exactly once in the
// small school of the fixture: the defect's owner, slot and lesson, the
// columns the check's line shows, and the counting rules. Last, the whole
// check list over the demo school.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/tageswerte.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "document/hdoc.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/raum.h"
#include "model/untraumzeile.h"
#include "model/untstdliste.h"
#include "model/zeitrasterschalter.h"
#include "model/zrstunde.h"
#include "optimiser/elstunde.h"
#include "planning/diaglauf.h"

#include "support/datenschule.h"
#include "support/testenv.h"

#include "diagschule.h"

namespace {

// The lesson `nummer` of the class (and teacher) with `stunden` weekly
// periods at the slots; `vorher` sets it up before it is entered into its
// elements (rooms, subject, flags).
CUnt& DiagPrUnt(int nummer, int stunden, std::initializer_list<int> slots, CKla* kla, CLe* le,
                const std::function<void(CUnt&)>& vorher = {})
{
    CUnt& unt = le != nullptr ? folgschule::NeuerUnt(nummer, stunden, {kla}, {le}) : folgschule::NeuerUnt(nummer, stunden, {kla});
    unt.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
    folgschule::Platziere(unt, slots);
    if (vorher) vorher(unt);
    unt.RegisterAll(0);
    TheUntListe().m_apPlanListe.push_back(&unt);
    return unt;
}

// A lesson of the subject in the class.
CUnt& DiagPrFach(int nummer, int stunden, std::initializer_list<int> slots, CKla* kla, CFa* fa, int doppelMin, int doppelMax)
{
    return DiagPrUnt(nummer, stunden, slots, kla, nullptr, [&](CUnt& unt) {
        unt.m_apFa.push_back(fa);
        unt.m_aKoppZeilen[0].m_nFaIndex = 1;
        unt.m_nDoppelMin = static_cast<std::uint8_t>(doppelMin);
        unt.m_nDoppelMax = static_cast<std::uint8_t>(doppelMax);
        unt.BuildFachTagZaehler();
    });
}

// The lesson's first room row asks for `wunsch`; the placed periods got
// the rooms given (null = none).
void DiagPrRaeume(CUnt& unt, CRaum* wunsch, std::initializer_list<CRaum*> gesetzt)
{
    CUntRaumZeile zeile;
    zeile.m_pWunschRaum = wunsch;
    zeile.m_pRaum = wunsch;
    unt.m_aRaumZeilen.push_back(zeile);
    unt.m_aKoppZeilen[0].m_nRaumIndex = 1;
    std::size_t i = 0;
    for (CRaum* raum : gesetzt) unt.m_aStd[i++].m_apRaeume = {raum};
}

// Sets a mark of the planning structures at the element's slot.
void DiagPrMarke(CStpEl* el, int slot, std::uint32_t marke) { el->m_aSlots.GetSlot(slot)->m_nZustand |= marke; }

// One defect as "owner/slot/lesson" (0 for none).
std::string DiagPrText(const CDiagFehler& f)
{
    return (f.pBesitzer != nullptr ? f.pBesitzer->m_strName : std::string("-")) + "/" +
           std::to_string(f.pStunde != nullptr ? f.pStunde->m_nStunde : 0) + "/" +
           std::to_string(f.pUnt != nullptr ? f.pUnt->m_nNummer : 0);
}

// One school that breaks one check once.
struct DiagPrFall {
    const char* name;
    int pruefung;
    char art;
    // Builds the school.
    std::function<void(fixture::Schule&)> aufbau;
    std::vector<std::string> fehler;  // the defects, "owner/slot/lesson"
    std::string anzahl;               // the count text
    std::vector<std::string> zellen;  // the first defect's row in the grid
    // Marks the planning structures would carry, set after the preparation.
    std::function<void(fixture::Schule&)> marken = {};
};

void PrintTo(const DiagPrFall& fall, std::ostream* os) { *os << fall.name; }

// The computed line against the case: its defects, count text and the
// first defect's row.
void DiagPrVergleiche(const DiagPrFall& fall)
{
    std::vector<std::string> texte;
    for (const CDiagFehler& f : TheDiagFenster().m_aFehler) texte.push_back(DiagPrText(f));
    EXPECT_EQ(texte, fall.fehler);
    EXPECT_EQ(TheDiagFenster().CountText(), fall.anzahl);
    const auto& bild = TheDiagFenster().m_Bild.aZellen;
    EXPECT_EQ(bild.size() > 1 ? bild[1] : std::vector<std::string>{}, fall.zellen);
}

class DiagPruefTest : public DiagTest, public ::testing::WithParamInterface<DiagPrFall> {
protected:
    void TearDown() override
    {
        TheZeitraster().m_nMittagVon = 0;
        TheZeitraster().m_nMittagBis = 0;
        DiagTest::TearDown();
    }
    // Prepares the structures, lets `marken` add to them and computes the
    // line; false when the line is not listed.
    static bool RechneMit(int pruefung, char art, const std::function<void()>& marken = {})
    {
        CDiagFenster& d = TheDiagFenster();
        SetPlanVorbereitung(0);
        TheOptimierung().Vorbereiten();
        if (marken) marken();
        d.FillCheckList(false);
        for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
            const CDiagZeile& z = d.m_aZeilen[i];
            if (z.nPruefung == pruefung && z.cArt == art) return d.SelectLine(static_cast<int>(i));
        }
        return false;
    }
};

std::string DiagPrS(const char* besitzer, int tag, int periode, int unt)
{
    return std::string(besitzer) + "/" + std::to_string(tag == 0 ? 0 : DiagSlot(tag, periode)) + "/" + std::to_string(unt);
}

TEST_P(DiagPruefTest, BreaksOnce)
{
    const DiagPrFall& fall = GetParam();
    fall.aufbau(m_Schule);
    ASSERT_TRUE(RechneMit(fall.pruefung, fall.art, [&] {
        if (fall.marken) fall.marken(m_Schule);
    }));
    DiagPrVergleiche(fall);
}

using S = fixture::Schule;

// Rules of classes and teachers at their periods and days.
INSTANTIATE_TEST_SUITE_P(
    Elemente, DiagPruefTest,
    ::testing::Values(
        DiagPrFall{"LunchTooLongClass", 3, 'K',
                   [](S& s) { DiagPrUnt(1, 1, {DiagSlot(1, 1)}, s.k1a, s.hugo); },
                   {DiagPrS("1a", 1, 5, 0)}, "1", {"1a", "Mo"},
                   [](S& s) { DiagPrMarke(s.k1a, DiagSlot(1, 5), elstunde::kNachMittag | elstunde::kFrei); }},
        DiagPrFall{"LunchTooShortClass", 4, 'K',
                   [](S& s) { DiagPrUnt(1, 1, {DiagSlot(1, 4)}, s.k1a, s.hugo); },
                   {DiagPrS("1a", 1, 4, 1)}, "1", {"1a", "Mo"},
                   [](S& s) { DiagPrMarke(s.k1a, DiagSlot(1, 4), elstunde::kMittagPause); }},
        DiagPrFall{"LunchTooShortTeacher", 4, 'L',
                   [](S& s) { DiagPrUnt(1, 2, {DiagSlot(2, 4), DiagSlot(2, 5)}, s.k1a, s.maier); },
                   {DiagPrS("Maier", 2, 5, 1)}, "1", {"Maier", "Di"},
                   [](S& s) {
                       // Both periods break the lunch; the later one is last.
                       DiagPrMarke(s.maier, DiagSlot(2, 4), elstunde::kMittagPause);
                       DiagPrMarke(s.maier, DiagSlot(2, 5), elstunde::kMittagPause);
                   }},
        DiagPrFall{"LunchPeriodBeyondTheSchoolsWindow", 4, 'K',
                   [](S& s) {
                       TheZeitraster().m_nMittagVon = 3;
                       TheZeitraster().m_nMittagBis = 4;
                       DiagPrUnt(1, 3, {DiagSlot(1, 4), DiagSlot(1, 5), DiagSlot(1, 6)}, s.k1a, s.hugo);
                   },
                   {DiagPrS("1a", 1, 4, 1)}, "1", {"1a", "Mo"},
                   [](S& s) {
                       // Without the window only period 6, the day's last, would count.
                       for (int periode : {4, 5, 6}) DiagPrMarke(s.k1a, DiagSlot(1, periode), elstunde::kMittagPause);
                   }},
        DiagPrFall{"MainSubjectsAboveTheirMaximum", 12, 'K',
                   [](S& s) {
                       s.ma->m_nCodes1 |= CFa::kHauptfach;
                       DiagPrFach(1, 1, {DiagSlot(3, 2)}, s.k1a, s.ma, 0, 0);
                       DiagPrUnt(2, 1, {DiagSlot(3, 3)}, s.k1a, s.hugo);
                   },
                   {DiagPrS("1a", 3, 2, 1)}, "1", {"1a", "Mi"},
                   [](S& s) {
                       DiagPrMarke(s.k1a, DiagSlot(3, 2), elstunde::kGrenze);
                       DiagPrMarke(s.k1a, DiagSlot(3, 3), elstunde::kGrenze);  // not a main subject
                   }},
        DiagPrFall{"TooManyPeriodsInARow", 20, 'L',
                   [](S& s) { DiagPrUnt(1, 1, {DiagSlot(1, 1)}, s.k1a, s.hugo); },
                   {DiagPrS("Hugo", 1, 1, 1)}, "1", {"Hugo", "Mo"},
                   [](S& s) { DiagPrMarke(s.hugo, DiagSlot(1, 1), 0x400000U); }},
        DiagPrFall{"RestTimeOfTheTeacher", 22, 'L',
                   [](S& s) { DiagPrUnt(1, 1, {DiagSlot(1, 1)}, s.k1a, s.hugo); },
                   {DiagPrS("Hugo", 1, 1, 1)}, "1", {"Hugo", "Mo-1"},
                   [](S& s) { DiagPrMarke(s.hugo, DiagSlot(1, 1), elstunde::kGrenze); }},
        DiagPrFall{"SingleMorningLesson", 23, 'L',
                   [](S& s) {
                       DiagPrUnt(1, 1, {DiagSlot(2, 2)}, s.k1a, s.hugo);
                       DiagPrUnt(2, 2, {DiagSlot(3, 1), DiagSlot(3, 2)}, s.k1a, s.maier);
                   },
                   {DiagPrS("Hugo", 2, 2, 1)}, "1", {"Hugo", "Di-2"}},
        DiagPrFall{"TooFewPeriodsClass", 8, 'K',
                   [](S& s) {
                       s.k1a->m_nStdProTagMin = 2;
                       DiagPrUnt(1, 1, {DiagSlot(2, 1)}, s.k1a, s.hugo);
                   },
                   {DiagPrS("1a", 2, 1, 0)}, "1", {"1a", "Di"}},
        DiagPrFall{"TooFewPeriodsTeacher", 8, 'L',
                   [](S& s) {
                       s.maier->m_nStdProTagMin = 3;
                       DiagPrUnt(1, 2, {DiagSlot(4, 1), DiagSlot(4, 2)}, s.k1a, s.maier);
                       DiagPrUnt(2, 3, {DiagSlot(5, 1), DiagSlot(5, 2), DiagSlot(5, 3)}, s.k1b, s.maier);
                   },
                   {DiagPrS("Maier", 4, 1, 0)}, "1", {"Maier", "Do"}},
        DiagPrFall{"TooManyPeriodsTeacher", 7, 'L',
                   [](S& s) {
                       s.hugo->m_nStdProTagMax = 1;
                       DiagPrUnt(1, 2, {DiagSlot(1, 1), DiagSlot(1, 2)}, s.k1a, s.hugo);
                   },
                   {DiagPrS("Hugo", 1, 1, 0)}, "1", {"Hugo", "Mo"}},
        // The day-request codes in force are those the preparation leaves
        // in the day words; they are set after it.
        DiagPrFall{"HalfDayRequestKept", 38, 'L',
                   [](S& s) { DiagPrUnt(1, 2, {DiagSlot(2, 5), DiagSlot(3, 5)}, s.k1a, s.hugo); },
                   {DiagPrS("Hugo", 2, 1, 0)}, "1", {"Hugo", "Di"},
                   [](S& s) {
                       // Tuesday afternoon -2 with an afternoon lesson; the
                       // morning request of Wednesday is met.
                       s.hugo->m_TagesWerte.m_Tag[2] |= 2U << CTagesWerte::kNachmittag;
                       s.hugo->m_TagesWerte.m_Tag[3] |= 3U << CTagesWerte::kVormittag;
                   }},
        DiagPrFall{"MovedDayRequest", 18, 'L',
                   [](S& s) {
                       DiagPrUnt(1, 1, {DiagSlot(1, 1)}, s.k1a, s.hugo);
                       DiagPrUnt(2, 1, {DiagSlot(2, 1)}, s.k1b, s.maier);
                   },
                   {DiagPrS("Maier", 2, 1, 0)}, "1", {"Maier", "Di"},
                   [](S& s) {
                       // Hugo's Monday request is in force and broken: the
                       // check leaves him to check 19. Maier's Tuesday request
                       // was moved away and the day is taught.
                       const int g = CTagesWerte::kGespeichert;
                       s.hugo->m_TagesWerte.m_Tag[1] |= (2U << CTagesWerte::kGanzerTag) | (2U << (g + CTagesWerte::kGanzerTag));
                       s.maier->m_TagesWerte.m_Tag[2] |= 3U << (g + CTagesWerte::kGanzerTag);
                   }},
        DiagPrFall{"MovedHalfDayRequest", 37, 'L',
                   [](S& s) {
                       DiagPrUnt(1, 1, {DiagSlot(4, 2)}, s.k1b, s.maier);
                       DiagPrUnt(2, 1, {DiagSlot(5, 2)}, s.k1b, s.maier);
                   },
                   {DiagPrS("Maier", 4, 1, 0)}, "1", {"Maier", "Do"},
                   [](S& s) { s.maier->m_TagesWerte.m_Tag[4] |= 2U << (CTagesWerte::kGespeichert + CTagesWerte::kVormittag); }},
        DiagPrFall{"TooFewGaps", 15, 'L',
                   [](S& s) {
                       s.hugo->m_nHohlMin = 3;
                       DiagPrUnt(1, 2, {DiagSlot(1, 1), DiagSlot(1, 3)}, s.k1a, s.hugo);
                   },
                   {"Hugo/0/0"}, "2", {"Hugo", "1", "3", "2"}},
        DiagPrFall{"DoubleGap", 17, 'L',
                   [](S& s) { DiagPrUnt(1, 2, {DiagSlot(1, 1), DiagSlot(1, 4)}, s.k1a, s.hugo); },
                   {DiagPrS("Hugo", 1, 2, 0)}, "1", {"Hugo", "Mo"}},
        DiagPrFall{"LastMorningPeriodTooOften", 21, 'L',
                   [](S& s) {
                       TheOptEinstellungen().m_nMaxLetzteVormittag = 1;
                       DiagPrUnt(1, 3, {DiagSlot(1, 4), DiagSlot(2, 4), DiagSlot(3, 4)}, s.k1a, s.hugo);
                   },
                   {DiagPrS("Hugo", 1, 4, 1)}, "2", {"Hugo", "3", "2"}},
        DiagPrFall{"TooManyGaps", 16, 'L',
                   [](S& s) {
                       s.hugo->m_nHohlMax = 1;
                       DiagPrUnt(1, 4, {DiagSlot(1, 1), DiagSlot(1, 3), DiagSlot(2, 1), DiagSlot(2, 3)}, s.k1a, s.hugo);
                   },
                   {DiagPrS("Hugo", 1, 2, 0)}, "1", {"Hugo", "2", "1", "1"}},
        DiagPrFall{"UnrequestedFreeDay", 47, 'L',
                   [](S& s) {
                       TheOptEinstellungen().m_nNurFreieTage = 1;
                       // Every period of every teacher is blocked but Hugo's
                       // Monday 2, which he would like (+1); nobody teaches.
                       for (CLe* le : {s.hugo, s.maier, s.schmidt}) {
                           for (int slot = 1; slot <= TheZeitraster().GetStunden(); ++slot) le->m_Zeitwunsch.Set(slot, 1);
                       }
                       s.hugo->m_Zeitwunsch.Set(DiagSlot(1, 2), 4);
                   },
                   {DiagPrS("Hugo", 1, 1, 0)}, "1", {"Hugo", "Mo"}},
        DiagPrFall{"BuildingChangeWithoutBreak", 13, 'K',
                   [](S& s) {
                       s.r101->m_cDisloz = '1';
                       s.r102->m_cDisloz = '2';
                       s.turnhalle->m_cDisloz = '3';
                       int nummer = 1;
                       for (CRaum* raum : {s.r101, s.r102, s.turnhalle}) {
                           const int slot = DiagSlot(2, nummer);
                           DiagPrUnt(nummer++, 1, {slot}, s.k2a, nullptr, [&](CUnt& unt) { DiagPrRaeume(unt, raum, {raum}); });
                       }
                   },
                   {DiagPrS("2a", 2, 2, 2)}, "1", {"2a", "Di-2"}}),
    [](const ::testing::TestParamInfo<DiagPrFall>& info) { return std::string(info.param.name); });

// Rooms and lessons.
INSTANTIATE_TEST_SUITE_P(
    RaeumeUnterrichte, DiagPruefTest,
    ::testing::Values(
        DiagPrFall{"LessonNeverActive", 48, 'U',
                   [](S& s) {
                       static CZeitbereich ohneSchultag;
                       static CZeitbereich woche;
                       woche.m_nSchultage = 5;
                       DiagPrUnt(1, 1, {}, s.k1a, s.hugo, [](CUnt& unt) { unt.m_pZeitbereich = &ohneSchultag; });
                       DiagPrUnt(2, 1, {}, s.k1a, s.hugo, [](CUnt& unt) { unt.m_pZeitbereich = &woche; });
                   },
                   {"-/0/1"}, "1", {"1"}},
        DiagPrFall{"AlternativeRoomInAnotherBuilding", 51, 'R',
                   [](S& s) {
                       s.r101->m_cDisloz = 'A';  // its alternative room R102 stands in B
                       s.r102->m_cDisloz = 'B';
                       s.turnhalle->m_cDisloz = 'B';
                   },
                   {"R101/0/0"}, "1", {"R101", "R102"}},
        DiagPrFall{"RoomEnteredElsewhere", 52, 'R',
                   [](S& s) {
                       s.r101->m_cDisloz = 'A';
                       s.turnhalle->m_cDisloz = 'B';
                       DiagPrUnt(1, 1, {DiagSlot(1, 2)}, s.k1a, s.hugo, [&](CUnt& unt) {
                           DiagPrRaeume(unt, s.r101, {s.turnhalle});
                           unt.m_aRaumZeilen[0].m_pRaum = s.turnhalle;
                       });
                   },
                   {DiagPrS("Turnhalle", 1, 2, 1)}, "1", {"Turnhalle", "R101", "1", "Mo-2"}},
        DiagPrFall{"DoublePeriodInTwoRooms", 26, 'U',
                   [](S& s) {
                       DiagPrUnt(1, 2, {DiagSlot(1, 1), DiagSlot(1, 2)}, s.k1a, s.hugo,
                                 [&](CUnt& unt) { DiagPrRaeume(unt, s.r101, {s.r101, s.r102}); });
                       // Across the lunch break a change of room is no defect.
                       DiagPrUnt(2, 2, {DiagSlot(2, 4), DiagSlot(2, 5)}, s.k1b, s.maier,
                                 [&](CUnt& unt) { DiagPrRaeume(unt, s.r101, {s.r101, s.r102}); });
                   },
                   {DiagPrS("1a", 1, 1, 1)}, "1", {"R101", "1", "Mo-1"}},
        DiagPrFall{"RoomTooSmall", 27, 'U',
                   [](S& s) {
                       s.r101->m_nKapazitaet = 20;
                       DiagPrUnt(1, 1, {DiagSlot(1, 1)}, s.k1a, s.hugo, [&](CUnt& unt) {
                           DiagPrRaeume(unt, s.r101, {s.r101});
                           unt.m_aKoppZeilen[0].m_nSchueler1 = 21;
                       });
                       DiagPrUnt(2, 1, {DiagSlot(1, 2)}, s.k1a, s.hugo, [&](CUnt& unt) {
                           DiagPrRaeume(unt, s.r101, {s.r101});
                           unt.m_aKoppZeilen[0].m_nSchueler1 = 20;  // fits exactly
                       });
                   },
                   {DiagPrS("1a", 1, 1, 1)}, "1", {"R101", "Mo-1", "1"}},
        DiagPrFall{"UnplacedHandPlacedLessonInTheTotal", 41, 'U',
                   [](S& s) {
                       DiagPrUnt(1, 3, {DiagSlot(1, 1)}, s.k1a, s.hugo, [](CUnt& unt) { unt.m_nFlags |= CUnt::kManuell; });
                       DiagPrUnt(2, 1, {DiagSlot(1, 2)}, s.k1a, s.hugo);
                   },
                   {"1a/0/1"}, "2", {"1", "2", "1a", "", ""}},
        DiagPrFall{"UnplacedBlockLesson", 45, 'U',
                   [](S& s) {
                       DiagPrUnt(1, 4, {}, s.k1a, s.hugo, [](CUnt& unt) {
                           unt.m_nFlags |= CUnt::kFlagO;
                           unt.m_aBloecke = {2};
                       });
                       DiagPrUnt(2, 2, {}, s.k1b, s.hugo, [](CUnt& unt) { unt.m_aBloecke = {2}; });  // flag o missing
                   },
                   {"1a/0/1"}, "4", {"1", "4", "1a", "", ""}}),
    [](const ::testing::TestParamInfo<DiagPrFall>& info) { return std::string(info.param.name); });

// Subjects of a class, walked day by day.
INSTANTIATE_TEST_SUITE_P(
    Faecher, DiagPruefTest,
    ::testing::Values(
        DiagPrFall{"DoublePeriodTornApart", 29, 'K',
                   [](S& s) { DiagPrFach(1, 2, {DiagSlot(1, 1), DiagSlot(2, 1)}, s.k1a, s.ma, 1, 1); },
                   {DiagPrS("1a", 1, 1, 1)}, "1", {"1a", "MA", "Mo-1"}},
        DiagPrFall{"DoublePeriodNotAllowed", 30, 'K',
                   [](S& s) { DiagPrFach(1, 2, {DiagSlot(3, 1), DiagSlot(3, 2)}, s.k1a, s.ma, 0, 0); },
                   {DiagPrS("1a", 3, 1, 1)}, "1", {"1a", "MA", "Mi-1"}},
        DiagPrFall{"DoublePeriodOfAHalfPeriodLessonIsAllowed", 30, 'K',
                   [](S& s) {
                       DiagPrUnt(1, 2, {DiagSlot(3, 1), DiagSlot(3, 2)}, s.k1a, nullptr, [&](CUnt& unt) {
                           unt.m_apFa.push_back(s.ma);
                           unt.m_aKoppZeilen[0].m_nFaIndex = 1;
                           unt.m_nFlags |= CUnt::kHalbeStunde;
                           unt.BuildFachTagZaehler();
                       });
                   },
                   {}, "0", {}},
        DiagPrFall{"TwoPeriodSubjectOnFridayAndMonday", 31, 'K',
                   [](S& s) { DiagPrFach(1, 2, {DiagSlot(1, 3), DiagSlot(5, 3)}, s.k1a, s.ma, 0, 0); },
                   {DiagPrS("1a", 1, 3, 1)}, "1", {"1a", "MA", "Mo-3"}},
        DiagPrFall{"ThreePeriodSubjectOnThreeDaysInARow", 32, 'K',
                   [](S& s) { DiagPrFach(1, 3, {DiagSlot(2, 1), DiagSlot(3, 1), DiagSlot(4, 1)}, s.k1a, s.ma, 0, 0); },
                   {DiagPrS("1a", 3, 1, 1)}, "1", {"1a", "MA", "Mi-1"}},
        DiagPrFall{"TooFewAfternoonPeriods", 33, 'K',
                   [](S& s) {
                       s.ma->m_nNachmittagMin = 1;
                       DiagPrFach(1, 2, {DiagSlot(1, 1), DiagSlot(2, 1)}, s.k1a, s.ma, 0, 0);
                   },
                   {DiagPrS("1a", 1, 1, 1)}, "1", {"1a", "MA", "Mo-1"}},
        DiagPrFall{"TooManyAfternoonPeriods", 34, 'K',
                   [](S& s) {
                       s.ma->m_nNachmittagMax = 0;
                       DiagPrFach(1, 2, {DiagSlot(2, 1), DiagSlot(4, 6)}, s.k1a, s.ma, 0, 0);
                   },
                   {DiagPrS("1a", 4, 6, 1)}, "1", {"1a", "MA", "Do-6"}},
        DiagPrFall{"MainSubjectLate", 35, 'K',
                   [](S& s) {
                       s.ma->m_nCodes1 |= CFa::kHauptfach;
                       TheOptEinstellungen().m_nGrenzstunde = 2;
                       DiagPrFach(1, 2, {DiagSlot(1, 3), DiagSlot(2, 3)}, s.k1a, s.ma, 0, 0);
                   },
                   {DiagPrS("1a", 1, 3, 1)}, "1", {"1a", "MA", "Mo-3"}},
        DiagPrFall{"MainSubjectNeverEarly", 36, 'K',
                   [](S& s) {
                       s.ma->m_nCodes1 |= CFa::kHauptfach;
                       TheOptEinstellungen().m_nGrenzstunde = 2;
                       DiagPrFach(1, 2, {DiagSlot(2, 1), DiagSlot(3, 4)}, s.k1a, s.de, 0, 0);  // not a main subject
                       DiagPrFach(2, 2, {DiagSlot(1, 3), DiagSlot(2, 3)}, s.k1a, s.ma, 0, 0);
                   },
                   {DiagPrS("1a", 1, 3, 2)}, "1", {"1a", "MA", "Mo-3"}},
        DiagPrFall{"DoublePeriodsCannotBeMet", 46, 'K',
                   [](S& s) { DiagPrFach(1, 2, {}, s.k1a, s.ma, 2, 2); },
                   {"1a/0/1"}, "1", {"1a", "MA", "1"}}),
    [](const ::testing::TestParamInfo<DiagPrFall>& info) { return std::string(info.param.name); });

// The main-subject lines name their limit in the list and the header, the
// header shows the line's weight.
TEST_F(DiagPruefTest, MainSubjectLinesNameTheirLimitAndTheHeaderTheWeight)
{
    std::string gewichte(38, '2');
    gewichte[28] = '3';  // check 35's weight
    TheOptEinstellungen().m_strGewichte = gewichte;
    TheOptEinstellungen().m_nGrenzstunde = 2;
    CDiagFenster& d = TheDiagFenster();
    ASSERT_TRUE(RechneMit(35, 'K'));
    EXPECT_EQ(d.m_Bild.strText, DiagPruefungsText(16070) + " (n=2)");
    EXPECT_EQ(d.m_Bild.strGewicht, LinguaText(8104, 1) + ": 3");
    EXPECT_EQ(d.m_Liste.aZellen[static_cast<std::size_t>(d.AktZeile()->nZeile)][3], LinguaText(16070, 2) + " (n=2)");
    // Periods counted from 0: the limit names period 1.
    const int erste = TheZeitraster().m_nErsteNummer;
    TheZeitraster().m_nErsteNummer = 0;
    ASSERT_TRUE(RechneMit(36, 'K'));
    EXPECT_EQ(d.m_Bild.strText, DiagPruefungsText(16071) + " (n=1)");
    TheZeitraster().m_nErsteNummer = erste;
    // Without a limit the texts stand alone.
    TheOptEinstellungen().m_nGrenzstunde = 0;
    ASSERT_TRUE(RechneMit(36, 'K'));
    EXPECT_EQ(d.m_Bild.strText, DiagPruefungsText(16071));
}

// The minute timetable: the rules walk each day's lessons by their start
// and end minutes (the minimum gap is 5 minutes, the minimum change of
// building 20).
class DiagPruefMinutenTest : public DiagMinutenTest, public ::testing::WithParamInterface<DiagPrFall> {
protected:
    void SetUp() override
    {
        DiagMinutenTest::SetUp();
        // The minimum gap is the lesson length, the change of building the
        // walking time.
        TheMinutenEinstellungen().m_nStdLaenge = 5;
        TheMinutenEinstellungen().m_nWegezeit = 20;
        Tagesplan();
    }
};

TEST_P(DiagPruefMinutenTest, BreaksOnce)
{
    const DiagPrFall& fall = GetParam();
    fall.aufbau(m_Schule);
    ASSERT_TRUE(RechneMinuten(fall.pruefung, fall.art));
    DiagPrVergleiche(fall);
}

constexpr int kDiagPrMo = 1;

INSTANTIATE_TEST_SUITE_P(
    Minuten, DiagPruefMinutenTest,
    ::testing::Values(
        DiagPrFall{"BreakTooLong", 40, 'K',
                   [](S& s) {
                       s.k1a->m_nPausenMax = 10;
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 535, 45, s.k1a);  // 10: the longest allowed
                       DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 3), 591, 45, s.k1a);  // 11
                   },
                   {DiagPrS("1a", kDiagPrMo, 3, 3)}, "1", { "1a", "Mo-9.40 (11)" }},
        DiagPrFall{"SubjectTwiceADay", 28, 'K',
                   [](S& s) {
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a, nullptr, s.ma);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 530, 45, s.k1a, nullptr, s.de);
                       DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 4), 660, 45, s.k1a, nullptr, s.ma);
                       DiagMinutenUnt(4, DiagSlot(2, 1), 480, 45, s.k1a, nullptr, s.ma);
                   },
                   {DiagPrS("1a", kDiagPrMo, 4, 3)}, "1", { "1a", "MA", "Mo-11.00 (45)" }},
        DiagPrFall{"LongGap", 17, 'L',
                   [](S& s) {
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a, s.hugo);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 534, 45, s.k1a, s.hugo);  // a gap of 9
                       DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 3), 589, 45, s.k1a, s.hugo);  // a gap of 10
                   },
                   {DiagPrS("Hugo", kDiagPrMo, 3, 3)}, "1", { "Hugo", "Mo" }},
        DiagPrFall{"TooFewGapMinutes", 15, 'L',
                   [](S& s) {
                       s.hugo->m_nHohlZeitMin = 30;
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a, s.hugo);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 537, 45, s.k1a, s.hugo);
                       DiagMinutenUnt(3, DiagSlot(2, 1), 480, 45, s.k1a, s.hugo);
                       DiagMinutenUnt(4, DiagSlot(2, 2), 535, 45, s.k1a, s.hugo);
                   },
                   {"Hugo/0/0"}, "1", { "Hugo", "22", "30", "0.08" }},
        DiagPrFall{"TooManyMinutesInARow", 20, 'L',
                   [](S& s) {
                       s.hugo->m_nFolgeZeitMax = 90;
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a, s.hugo);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 525, 45, s.k1a, s.hugo);  // 90: allowed
                       DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 3), 574, 45, s.k1a, s.hugo);  // 4 minutes apart: 135
                       DiagMinutenUnt(4, DiagSlot(kDiagPrMo, 4), 621, 45, s.k1a, s.hugo);  // the same run, once
                   },
                   {DiagPrS("Hugo", kDiagPrMo, 3, 3)}, "1", { "Hugo", "Mo" }},
        DiagPrFall{"ShortHalfDay", 23, 'L',
                   [](S& s) {
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 5, s.k1a, s.hugo);
                       DiagMinutenUnt(2, DiagSlot(2, 1), 480, 6, s.k1a, s.hugo);
                   },
                   {DiagPrS("Hugo", kDiagPrMo, 1, 1)}, "1", { "Hugo", "Mo-8.00 (5)" }},
        DiagPrFall{"EdgeLessonInside", 9, 'K',
                   [](S& s) {
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 529, 45, s.k1a).m_nFlags |= CUnt::kRandstunden;
                       DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 3), 578, 45, s.k1a);
                       // After a gap of 5 minutes a lesson is at the edge.
                       DiagMinutenUnt(4, DiagSlot(2, 1), 480, 45, s.k1a);
                       DiagMinutenUnt(5, DiagSlot(2, 2), 530, 45, s.k1a).m_nFlags |= CUnt::kRandstunden;
                       DiagMinutenUnt(6, DiagSlot(2, 3), 579, 45, s.k1a);
                   },
                   {DiagPrS("1a", kDiagPrMo, 2, 2)}, "1", { "1a", "Mo-8.49 (45)" }},
        DiagPrFall{"NoEdgeLessonAtTheEdge", 10, 'K',
                   [](S& s) {
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 529, 45, s.k1a).m_nFlags |= CUnt::kNichtRand;
                       DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 3), 578, 45, s.k1a).m_nFlags |= CUnt::kNichtRand;
                   },
                   {DiagPrS("1a", kDiagPrMo, 3, 3)}, "1", { "1a", "Mo-9.38 (45)" }},
        DiagPrFall{"SequenceLetterTwice", 11, 'K',
                   [](S& s) {
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a).m_cFolgeKla = 'A';
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 529, 45, s.k1a).m_cFolgeKla = 'A';
                       // After a gap the same letter is allowed; digits need a partner.
                       DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 3), 600, 45, s.k1a).m_cFolgeKla = 'A';
                       DiagMinutenUnt(4, DiagSlot(2, 1), 480, 45, s.k1a).m_cFolgeKla = '1';
                       DiagMinutenUnt(5, DiagSlot(2, 2), 529, 45, s.k1a).m_cFolgeKla = '1';
                   },
                   {DiagPrS("1a", kDiagPrMo, 2, 2)}, "1", { "1a", "Mo-8.49 (45)" }},
        DiagPrFall{"BuildingChangeTooQuick", 13, 'K',
                   [](S& s) {
                       s.r101->m_cDisloz = '1';
                       s.r102->m_cDisloz = '2';
                       s.turnhalle->m_cDisloz = '3';
                       int nummer = 1;
                       for (CRaum* raum : {s.r101, s.r102, s.turnhalle}) {
                           CUnt& unt = DiagMinutenUnt(nummer, DiagSlot(kDiagPrMo, nummer), 480 + (nummer - 1) * 50, 45, s.k1a);
                           DiagPrRaeume(unt, raum, {});
                           ++nummer;
                       }
                       // With 20 minutes to change on both sides it is allowed.
                       for (CRaum* raum : {s.r101, s.r102, s.turnhalle}) {
                           CUnt& unt = DiagMinutenUnt(nummer, DiagSlot(2, nummer - 3), 480 + (nummer - 4) * 65, 45, s.k1a);
                           DiagPrRaeume(unt, raum, {});
                           ++nummer;
                       }
                   },
                   {DiagPrS("1a", kDiagPrMo, 2, 2)}, "1", { "1a", "Mo-8.50" }},
        DiagPrFall{"BuildingChangeAfterTheChangeMinutes", 13, 'K',
                   [](S& s) {
                       // 1 -> 2 after 20 minutes, then 2 again right away.
                       s.r101->m_cDisloz = '1';
                       s.r102->m_cDisloz = '2';
                       DiagPrRaeume(DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a), s.r101, {});
                       DiagPrRaeume(DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 545, 45, s.k1a), s.r102, {});
                       DiagPrRaeume(DiagMinutenUnt(3, DiagSlot(kDiagPrMo, 3), 592, 45, s.k1a), s.r102, {});
                   },
                   {}, "0", {}},
        DiagPrFall{"ThreePlacementsOnNeighbouringDays", 32, 'K',
                   [](S& s) {
                       for (int tag : {1, 2, 3}) DiagMinutenUnt(tag, DiagSlot(tag, 1), 480, 45, s.k1a, nullptr, s.ma);
                       // Monday, Wednesday, Friday: only Friday and Monday are neighbours.
                       for (int tag : {1, 3, 5}) DiagMinutenUnt(10 + tag, DiagSlot(tag, 2), 530, 45, s.k1a, nullptr, s.de);
                   },
                   {DiagPrS("1a", 3, 1, 3)}, "1", { "1a", "MA", "Mi-8.00" }},
        DiagPrFall{"NoAfternoonMinutes", 33, 'K',
                   [](S& s) {
                       s.ma->m_aMinuten[CFa::kNachmittagMin] = 45;
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a, nullptr, s.ma);
                       DiagMinutenUnt(2, DiagSlot(2, 3), 600, 45, s.k1a, nullptr, s.ma);
                   },
                   {DiagPrS("1a", 2, 3, 2)}, "1", { "1a", "MA", "Di-10.00" }}),
    [](const ::testing::TestParamInfo<DiagPrFall>& info) { return std::string(info.param.name); });

// Two lessons of a class at overlapping minutes collide; their placements
// count five-minute steps, the class's slot entry minutes.
TEST_F(DiagMinutenTest, TwoLessonsOfAClassAtOnceCollide)
{
    Tagesplan();
    ZeitrasterSchalter& schalter = GetZeitrasterSchalter();
    const bool vorher = schalter.bMinutenDaten;
    schalter.bMinutenDaten = true;
    CUnt& a = DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, m_Schule.k1a);
    CUnt& b = folgschule::NeuerUnt(2, 1, {m_Schule.k1a});
    for (const auto& [unt, beginn] : {std::pair<CUnt*, int>{&a, 480}, {&b, 500}}) {
        unt->m_pMinStd = std::make_unique<CUntStdListe>();
        CUntStd platz;
        platz.m_nTag = kDiagPrMo;
        platz.m_nBeginn = static_cast<std::uint16_t>((beginn - 180) / 5);  // steps of 5 minutes from 3.00
        platz.m_nLaenge = 9;
        unt->m_pMinStd->Add(platz);
    }
    m_Schule.k1a->m_aSlots.GetSlot(DiagSlot(kDiagPrMo, 1))->m_nZustand |= elstunde::kMehrere;
    const bool gerechnet = RechneMinuten(14, 'K');
    schalter.bMinutenDaten = vorher;
    ASSERT_TRUE(gerechnet);
    const CDiagFenster& d = TheDiagFenster();
    ASSERT_EQ(d.m_aFehler.size(), 1U);
    EXPECT_EQ(DiagPrText(d.m_aFehler[0]), DiagPrS("1a", kDiagPrMo, 1, 1));
    EXPECT_EQ(d.m_aFehler[0].pUnt2, &b);
}

// The rules of the lunch window: Monday's lunch lies from 12.00 to 13.00
// (its middle 12.30), set through the days of the minute time grid.
class DiagPruefMittagTest : public DiagPruefMinutenTest {
protected:
    void SetUp() override
    {
        DiagPruefMinutenTest::SetUp();
        TheZeitraster().m_aTage[kDiagPrMo].m_aBereich = {480, 960, 720, 780};
        ASSERT_EQ(DiagMittagAmTag(kDiagPrMo).nVon, 720);
    }
};

TEST_P(DiagPruefMittagTest, BreaksOnce)
{
    const DiagPrFall& fall = GetParam();
    fall.aufbau(m_Schule);
    ASSERT_TRUE(RechneMinuten(fall.pruefung, fall.art));
    DiagPrVergleiche(fall);
}

INSTANTIATE_TEST_SUITE_P(
    Mittag, DiagPruefMittagTest,
    ::testing::Values(
        DiagPrFall{"LunchTooLong", 3, 'K',
                   [](S& s) {
                       s.k1a->m_nMittagMinutenMin = 45;
                       s.k1a->m_nMittagMinutenMax = 90;
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 600, 90, s.k1a);  // to 11.30
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 800, 45, s.k1a);  // from 13.20: 110 minutes
                   },
                   {DiagPrS("1a", kDiagPrMo, 2, 2)}, "1", {"1a", "Mo"}},
        DiagPrFall{"LunchTooShort", 4, 'K',
                   [](S& s) {
                       s.k1a->m_nMittagMinutenMin = 45;
                       s.k1a->m_nMittagMinutenMax = 90;
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 600, 135, s.k1a);  // to 12.15
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 760, 45, s.k1a);   // from 12.40: 25 in the window
                   },
                   {DiagPrS("1a", kDiagPrMo, 2, 2)}, "1", {"1a", "Mo"}},
        DiagPrFall{"AfternoonMinutesAboveTheMaximum", 34, 'K',
                   [](S& s) {
                       s.ma->m_aMinuten[CFa::kNachmittagMax] = 0;
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 480, 45, s.k1a, nullptr, s.ma);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 3), 800, 45, s.k1a, nullptr, s.ma);
                   },
                   {DiagPrS("1a", kDiagPrMo, 3, 2)}, "1", {"1a", "MA", "Mo-13.20"}},
        DiagPrFall{"ShortMorning", 23, 'L',
                   [](S& s) {
                       DiagMinutenUnt(1, DiagSlot(kDiagPrMo, 1), 700, 5, s.k1a, s.hugo);
                       DiagMinutenUnt(2, DiagSlot(kDiagPrMo, 2), 800, 45, s.k1a, s.hugo);
                   },
                   {DiagPrS("Hugo", kDiagPrMo, 2, 2)}, "1", {"Hugo", "Mo-13.20 (45)"}}),
    [](const ::testing::TestParamInfo<DiagPrFall>& info) { return std::string(info.param.name); });

// The demo school: 138 lessons of 344 weekly periods, 39 of them placed
// (14 lessons) without a collision; no class or teacher needs more periods
// than its week holds (classes 5a to 6b block periods 7 and 8 every day).
TEST(DiagDemo, TheWholeListOfTheDemoSchool)
{
    const std::filesystem::path kopie = testenv::FreshDir("diag_demo") / "demo.kvn";
    std::filesystem::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    IOptimiererDienste* vorher = OptimiererAnmelden();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        CDiagFenster& d = TheDiagFenster();
        d.Reset();
        d.FillCheckList(false);
        d.ApplyWeek();
        d.FillCheckList(true);
        const auto anzahl = [&](int pruefung, char art) -> std::string {
            for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
                const CDiagZeile& z = d.m_aZeilen[i];
                if (z.nPruefung == pruefung && z.cArt == art) {
                    d.SelectLine(static_cast<int>(i));
                    return d.CountText();
                }
            }
            return "not listed";
        };
        EXPECT_EQ(anzahl(1, 'U'), "305");
        // Columns U N K P g: lesson 1 of 5a is placed, lesson 2 of 5b not at all.
        ASSERT_GT(d.m_Bild.aZellen.size(), 1U);
        EXPECT_EQ(d.m_Bild.aZellen[1], (std::vector<std::string>{"2", "5", "5b", "", ""}));
        EXPECT_EQ(anzahl(2, 'U'), "0");
        EXPECT_EQ(anzahl(14, 'K'), "0");
        EXPECT_EQ(anzahl(14, 'L'), "0");
        EXPECT_EQ(anzahl(14, 'R'), "0");
        EXPECT_EQ(anzahl(41, 'U'), "not listed");  // no partial planning, no lesson with flag M
        // Every placed period has its room; the periods in a specialist
        // room are not in the class room entered as the wanted room.
        EXPECT_EQ(anzahl(25, 'U'), "0");
        EXPECT_EQ(anzahl(24, 'U'), "7");
        // Free periods between the lessons of a half day (periods 1 to 6 and
        // 7 to 8), columns K S; the upper school's between its bands.
        EXPECT_EQ(anzahl(5, 'K'), "16");
        const auto& bild = d.m_Bild.aZellen;
        ASSERT_EQ(bild.size(), 17U);
        EXPECT_EQ(bild[1], (std::vector<std::string>{"5a", "Mi-2"}));
        EXPECT_EQ(bild[7], (std::vector<std::string>{"7a", "Di-5"}));
        EXPECT_EQ(bild[8], (std::vector<std::string>{"11", "Mo-3"}));
        EXPECT_EQ(anzahl(44, 'K'), "0");
        EXPECT_EQ(anzahl(44, 'L'), "0");
        d.Reset();
    }
    SetOptimiererDienste(vorher);
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

}  // namespace
