// The count of a timetable's faults and soft measures over a small school
// built to hold each of them once.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/raum.h"
#include "model/untraumzeile.h"
#include "optimiser/blockteilung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/planbefund.h"
#include "support/testenv.h"

#include "diagschule.h"

namespace {

// A school year, so that the count rates its first full school week as
// the diagnosis window does.
class PlanBefundTest : public DiagTest {
protected:
    void SetUp() override
    {
        DiagTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        DiagTest::TearDown();
    }
    // A lesson of the class with one period at the slot in the room.
    static CUnt& ImRaum(int nummer, int slot, CKla* kla, CRaum* raum)
    {
        CUnt& unt = folgschule::NeuerUnt(nummer, 1, {kla});
        unt.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
        folgschule::Platziere(unt, {slot});
        CUntRaumZeile zeile;
        zeile.m_pRaum = raum;
        zeile.m_pWunschRaum = raum;
        unt.m_aRaumZeilen.push_back(zeile);
        unt.m_aKoppZeilen[0].m_nRaumIndex = 1;
        unt.m_aStd[0].m_apRaeume = {raum};
        unt.RegisterAll(0);
        TheUntListe().m_apPlanListe.push_back(&unt);
        return unt;
    }
};

TEST_F(PlanBefundTest, EachFaultAndMeasureIsCountedOnce)
{
    // Hugo teaches 1a and 1b on Monday 1; 1a and Hugo are free on Monday 2.
    Geplant(1, 2, {DiagSlot(1, 1), DiagSlot(1, 3)}, m_Schule.k1a, m_Schule.hugo);
    Geplant(2, 1, {DiagSlot(1, 1)}, m_Schule.k1b, m_Schule.hugo);
    // 2a has two lessons on Tuesday 1; one of Maier's periods is open.
    Geplant(3, 2, {DiagSlot(2, 1)}, m_Schule.k2a, m_Schule.maier);
    Geplant(4, 1, {DiagSlot(2, 1)}, m_Schule.k2a, m_Schule.schmidt);
    // 1b may not have a lesson on Wednesday 1.
    m_Schule.k1b->m_Zeitwunsch.Set(DiagSlot(3, 1), 1);
    Geplant(5, 1, {DiagSlot(3, 1)}, m_Schule.k1b, m_Schule.schmidt);
    // 1a and 1b in room R101 on Thursday 2.
    ImRaum(6, DiagSlot(4, 2), m_Schule.k1a, m_Schule.r101);
    ImRaum(7, DiagSlot(4, 2), m_Schule.k1b, m_Schule.r101);
    // Maths twice on Friday in 1a, with a gap between.
    CUnt& mathe = folgschule::NeuerUnt(8, 2, {m_Schule.k1a});
    mathe.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
    mathe.m_apFa.push_back(m_Schule.ma);
    mathe.m_aKoppZeilen[0].m_nFaIndex = 1;
    folgschule::Platziere(mathe, {DiagSlot(5, 1), DiagSlot(5, 3)});
    mathe.RegisterAll(0);
    TheUntListe().m_apPlanListe.push_back(&mathe);

    const CPlanBefund befund = PlanBefundZaehlen();
    CPlanBefund erwartet;
    erwartet.nKlassenKollisionen = 1;
    erwartet.nLehrerKollisionen = 1;
    erwartet.nRaumKollisionen = 1;
    erwartet.nGesperrt = 1;
    erwartet.nOffen = 1;
    erwartet.nKlassenHohl = 2;  // 1a on Monday 2 and Friday 2
    erwartet.nLehrerHohl = 1;   // Hugo on Monday 2
    erwartet.nFachZweimal = 1;
    EXPECT_EQ(befund, erwartet) << PlanBefundText(befund);
    EXPECT_EQ(befund.HarteFehler(), 4);
    // The school's own diagnosis keeps what it showed.
    EXPECT_TRUE(TheDiagFenster().m_aZeilen.empty());
}

TEST_F(PlanBefundTest, AClashFreeCompletePlanHasNoFault)
{
    Geplant(1, 2, {DiagSlot(1, 1), DiagSlot(1, 2)}, m_Schule.k1a, m_Schule.hugo);
    Geplant(2, 1, {DiagSlot(1, 1)}, m_Schule.k1b, m_Schule.maier);
    const CPlanBefund befund = PlanBefundZaehlen();
    EXPECT_EQ(befund, CPlanBefund{}) << PlanBefundText(befund);
    EXPECT_EQ(PlanBefundText(befund),
              "Klassenkollisionen: 0\nLehrerkollisionen: 0\nRaumkollisionen: 0\nin gesperrten Stunden: 0\n"
              "offene Stunden: 0\nHohlstunden der Klassen: 0\nHohlstunden der Lehrer: 0\nFach zweimal am Tag: 0\n"
              "Doppelstunden/Blöcke geteilt: 0\nDoppelstunden über dem Maximum: 0\n");
}

// A subject's day counts twice when it holds more than the double the lesson
// asks: a double beside a single, or a pair where no double is allowed;
// such a pair is also a day beyond the maximum of double periods.
TEST_F(PlanBefundTest, ASubjectsDaysCountAsAPlannerReadsThem)
{
    const auto fach = [this](int nummer, CFa* fa, int doppel, std::initializer_list<int> slots) {
        CUnt& unt = folgschule::NeuerUnt(nummer, static_cast<int>(slots.size()), {m_Schule.k1a});
        unt.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
        unt.m_apFa.push_back(fa);
        unt.m_aKoppZeilen[0].m_nFaIndex = 1;
        unt.m_nDoppelMin = static_cast<std::uint8_t>(doppel);
        unt.m_nDoppelMax = static_cast<std::uint8_t>(doppel);
        folgschule::Platziere(unt, slots);
        unt.RegisterAll(0);
        TheUntListe().m_apPlanListe.push_back(&unt);
    };
    // Maths, singles only: a pair on Monday, a single on Tuesday.
    fach(1, m_Schule.ma, 0, {DiagSlot(1, 1), DiagSlot(1, 2), DiagSlot(2, 1)});
    // German, one double: the double and a single on Wednesday.
    fach(2, m_Schule.de, 1, {DiagSlot(3, 1), DiagSlot(3, 2), DiagSlot(3, 4)});
    // Sport, one double: a double on Thursday, a single on Friday.
    fach(3, m_Schule.sp, 1, {DiagSlot(4, 1), DiagSlot(4, 2), DiagSlot(5, 1)});
    const CPlanBefund befund = PlanBefundZaehlen();
    EXPECT_EQ(befund.nFachZweimal, 2) << PlanBefundText(befund);
    EXPECT_EQ(befund.nUeberMaximum, 1) << PlanBefundText(befund);
    EXPECT_EQ(befund.nKlassenHohl, 1) << PlanBefundText(befund);  // Wednesday 3
}

// A double period or block counts as split when no run of the lesson's
// periods side by side on one day holds it; open periods are not split.
TEST_F(PlanBefundTest, SplitDoublePeriodsAndBlocksAreCounted)
{
    struct Fall {
        const char* name;
        int stunden;
        int doppel;
        std::vector<std::uint8_t> bloecke;
        std::vector<int> slots;  // 0: open
        int geteilt;
    };
    const int letzte = DiagSlot(1, 6);
    const std::vector<Fall> faelle = {
        {"double side by side", 2, 1, {}, {DiagSlot(1, 1), DiagSlot(1, 2)}, 0},
        {"double with a period between", 2, 1, {}, {DiagSlot(1, 1), DiagSlot(1, 3)}, 1},
        {"double over the end of the day", 2, 1, {}, {letzte, letzte + 1}, 1},
        {"double half open", 2, 1, {}, {DiagSlot(1, 1), 0}, 0},
        {"two doubles in a run of four", 4, 2, {}, {DiagSlot(2, 1), DiagSlot(2, 2), DiagSlot(2, 3), DiagSlot(2, 4)}, 0},
        {"two doubles, one split", 4, 2, {}, {DiagSlot(2, 1), DiagSlot(2, 2), DiagSlot(3, 1), DiagSlot(4, 1)}, 1},
        {"block of three whole", 4, 0, {3}, {DiagSlot(2, 2), DiagSlot(2, 3), DiagSlot(2, 4), DiagSlot(4, 1)}, 0},
        {"block of three on two days", 3, 0, {3}, {DiagSlot(2, 5), DiagSlot(2, 6), DiagSlot(3, 1)}, 1},
        {"a double of the block list", 3, 0, {2}, {DiagSlot(2, 1), DiagSlot(3, 1), DiagSlot(4, 1)}, 1},
        {"singles only", 3, 0, {}, {DiagSlot(2, 1), DiagSlot(3, 1), DiagSlot(4, 1)}, 0},
    };
    int nummer = 0;
    int summe = 0;
    for (const Fall& fall : faelle) {
        CUnt& unt = folgschule::NeuerUnt(++nummer, fall.stunden, {m_Schule.k1a});
        unt.m_nDoppelMin = static_cast<std::uint8_t>(fall.doppel);
        unt.m_nDoppelMax = static_cast<std::uint8_t>(fall.doppel);
        unt.m_aBloecke = fall.bloecke;
        for (std::size_t i = 0; i < fall.slots.size(); ++i)
            unt.m_aStd[i].m_nStunde = static_cast<std::int16_t>(fall.slots[i]);
        unt.RecountOffen();
        TheUntListe().m_apPlanListe.push_back(&unt);
        EXPECT_EQ(GeteilteBloecke(unt), fall.geteilt) << fall.name;
        summe += fall.geteilt;
    }
    EXPECT_EQ(GeteilteBloecke(), summe);
}

}  // namespace
