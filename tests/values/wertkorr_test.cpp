// The teachers' value corrections counted over a range, and the day
// counters of a teacher.

#include <gtest/gtest.h>

#include <vector>

#include "base/datum.h"
#include "model/vertretungsdienste.h"
#include "model/vertretungszaehler.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "support/fixture.h"
#include "support/stpelschule.h"
#include "support/testenv.h"
#include "values/leglaettung.h"
#include "values/tageszaehler.h"

namespace {

// Substitution planning with an absence list only.
class AbsenzenDienste final : public IVertretungsDienste {
public:
    bool IstAktiv() const override { return true; }
    bool IstBlockiert(const CElement&, int, int) const override { return false; }
    std::vector<CVertretungSicht> GetVertretungen(int, int, const CUnt*) const override { return {}; }
    std::vector<CElement*> GetZeilenElemente(const CVtrZustand&, const CUnt&, int, char) const override { return {}; }
    bool IstZeileEntfallen(const CVtrZustand&, const CUnt&, int) const override { return false; }
    std::vector<CAbsenzSicht> GetAbsenzen() const override { return m_aAbsenzen; }
    std::vector<CAbsenzSicht> m_aAbsenzen;
};

class WertKorrTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheLeGlaettungen().clear();
        SetVertretungsDienste(nullptr);
        SchulTest::TearDown();
    }

    static int Tag(int ymd) { return testenv::Datum(ymd).GetTag(); }
};

TEST_F(WertKorrTest, TheSmoothingIsDoneOnceEntriesExistAndSumsPerSchoolWeek)
{
    testenv::Meldungen().Clear();
    AddLeWert(kLeWertKorrektur, "Hugo", 'M', Tag(20250113), 0, 0, 2500, "", "");
    EXPECT_FALSE(IstGlaettungBerechnet());  // corrections alone are no smoothing
    EXPECT_FALSE(PruefeGlaettung());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes.front().text,
              "Glättungsrechnung noch nicht durchgeführt.\nIn Unterrichtsansicht (Karteikarte Upis) abrufen.");
    AddLeWert(kLeWertGlaettung, "Hugo", 0, 0, 3, 5, -2, "", "");
    AddLeWert(kLeWertGlaettung, "Hugo", 0, 0, 5, 8, 3, "", "");
    EXPECT_TRUE(PruefeGlaettung());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const CLe& hugo = *m_Schule.hugo;
    // Values are kept x 100; weeks 3 and 8 belong to their entries.
    const std::vector<std::pair<int, int>> wochen{{2, 0}, {3, -200}, {5, 100}, {6, 300}, {8, 300}, {9, 0}};
    for (const auto& [woche, wert] : wochen) EXPECT_EQ(GetGlaettungWoche(hugo, woche), wert) << woche;
    EXPECT_EQ(GetGlaettungWoche(*m_Schule.maier, 5), 0);
    testenv::Meldungen().Clear();
}

TEST_F(WertKorrTest, CorrectionsCountWithinTheRangeLeavingOutMarkedOnes)
{
    const CLe& hugo = *m_Schule.hugo;
    EXPECT_EQ(GetWertKorrZaehler(hugo, 0, 0, 999999), 0);  // no record at all
    AddLeWert(kLeWertKorrektur, "Hugo", 'M', Tag(20250113), 0, 0, 2500, "Fahrt", "");
    AddLeWert(kLeWertKorrektur, "Hugo", 'M', Tag(20250114), 0, 0, -500, "Ausgleich", "");
    AddLeWert(kLeWertKorrektur, "Hugo", 'M', Tag(20250120), 0, 0, 1000, "Statistik", "S");
    AddLeWert(kLeWertKorrektur, "Maier", 'M', Tag(20250113), 0, 0, 9000, "", "");

    struct Fall {
        int von;
        int bis;
        int option;
        const char* marken;
        int summe;
    };
    const Fall faelle[] = {
        {20250113, 20250120, kWertKorrRoh, "", 3000},
        {20250113, 20250120, 0, "", 3},        // whole periods
        {20250113, 20250120, kWertKorrRoh, "S", 2000},
        {20250114, 20250119, kWertKorrRoh, "", -500},  // both limits belong to the range
        {20250114, 20250120, kWertKorrRoh, "", 500},
        {20250121, 20250131, kWertKorrRoh, "", 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(GetWertKorrZaehler(hugo, fall.option, Tag(fall.von), Tag(fall.bis), fall.marken), fall.summe)
            << fall.von << "-" << fall.bis << " " << fall.marken;
    }

    CTagesZaehler zaehler;
    zaehler.Rechnen(hugo, Tag(20250113), false);
    EXPECT_EQ(zaehler.m_nKorrektur, 2500);
    zaehler.Rechnen(hugo, Tag(20250120), true);  // a free day keeps its correction
    EXPECT_EQ(zaehler.m_nSoll, CTagesZaehler::kZaehltNicht);
    EXPECT_EQ(zaehler.m_nKorrektur, 1000);
    EXPECT_FALSE(zaehler.HatUnterricht());
    zaehler.Reset();
    EXPECT_EQ(zaehler.m_nKorrektur, 0);
}

TEST_F(WertKorrTest, TeacherIsAbsentOnlyWhenCoveredAndTeachingNothing)
{
    CLe* hugo = m_Schule.hugo;
    AbsenzenDienste dienste;
    SetVertretungsDienste(&dienste);
    dienste.m_aAbsenzen = {{1, false, testenv::Datum(20250113), testenv::Datum(20250114), "Hugo"},
                           {2, true, testenv::Datum(20250115), testenv::Datum(20250115), "Hugo"},
                           {3, false, testenv::Datum(20250116), testenv::Datum(20250116), "Maier"}};
    // A lesson on Tuesdays.
    stpelschule::Unterrichte unterrichte;
    CUnt& unt = unterrichte.Neu(1, {m_Schule.k1a}, {hugo});
    stpelschule::Unterrichte::Platziere(unt, 0, TheZeitraster().FindStunde(2, 1)->m_nStunde, {hugo});

    struct Fall {
        int ymd;
        bool abwesend;
    };
    const Fall faelle[] = {
        {20250113, true},   // Monday, first day of the absence
        {20250114, false},  // Tuesday: the lesson still counts (no cancellation yet)
        {20250115, false},  // a deleted absence
        {20250116, false},  // another teacher's absence
        {20250112, false},  // the day before
    };
    CTagesZaehler zaehler;
    for (const Fall& fall : faelle) {
        zaehler.Rechnen(*hugo, Tag(fall.ymd), false);
        EXPECT_EQ(zaehler.m_bAbwesend, fall.abwesend) << fall.ymd;
    }
    zaehler.Rechnen(*hugo, Tag(20250114), false);
    EXPECT_EQ(zaehler.m_nSoll, 1);
    EXPECT_TRUE(zaehler.HatUnterricht());

    // The registered counter's cancellations and substitutions of the day.
    class Zaehler final : public CVertretungsZaehler {
    public:
        int Zaehle(const CElement&, int, int, int art) const override { return art == 2 ? m_nEntfall : m_nVtr; }
        int m_nEntfall = 1;
        int m_nVtr = 0;
    } fake;
    CVertretungsZaehler* vorher = TheDienste().Get<CVertretungsZaehler>();
    SetVertretungsZaehler(&fake);
    zaehler.Rechnen(*hugo, Tag(20250114), false);
    EXPECT_EQ(zaehler.m_nEntfall, 1);
    EXPECT_FALSE(zaehler.HatUnterricht());  // the one lesson was cancelled
    EXPECT_TRUE(zaehler.m_bAbwesend);
    fake.m_nVtr = 1;
    zaehler.Rechnen(*hugo, Tag(20250114), false);
    EXPECT_TRUE(zaehler.HatUnterricht());  // a substitution counts instead
    EXPECT_FALSE(zaehler.m_bAbwesend);
    SetVertretungsZaehler(vorher);
}

}  // namespace
