// The period planning's commands: the checks of opening the planning
// window, periods of equal length, forming the periods from the plan and
// writing one lesson's plan into its period copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/winstil.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinhaken.h"
#include "calendar/periodenteilung.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

TEST(PeriodenTeilungTest, EqualPeriodsFromTheStartWithTheLastEndingOnTheSchoolYearEnd)
{
    const CDatum beginn = testenv::Datum(20240902);
    const CDatum ende = testenv::Datum(20250630);
    struct Fall {
        int wochen;
        int anzahl;
        int laenge;
    };
    for (const Fall fall : {Fall{40, 6, 42}, Fall{4, 6, 4}, Fall{40, 3, 91}, Fall{43, 2, 147}, Fall{1, 8, 0}}) {
        const auto teile = GleichePeriodenTeile(beginn, ende, fall.wochen, fall.anzahl);
        ASSERT_EQ(teile.size(), static_cast<std::size_t>(fall.anzahl - 1)) << fall.wochen;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            EXPECT_EQ(teile[i].m_Von.GetTag(), beginn.GetTag() + static_cast<int>(i + 1) * fall.laenge) << fall.wochen;
            if (i + 1 < teile.size()) {
                EXPECT_EQ(teile[i].m_Bis.GetTag() - teile[i].m_Von.GetTag() + 1, fall.laenge) << fall.wochen;
            }
        }
        EXPECT_EQ(teile.back().m_Bis.GetTag(), ende.GetTag());
    }
    EXPECT_TRUE(GleichePeriodenTeile(beginn, ende, 40, 1).empty());
}

class PerFinPeriodenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(20240902, 20250630);
        AktuellesSchuljahr().m_nSchulwochen = 40;
        ThePeriodenVerw().DeleteAll();
        m_Jahr.Reset();
        m_Jahr.m_nPerioden = 3;
        CPerFinRahmenDienste rahmen;
        rahmen.m_fnBeschaeftigt = [this](CFensterPerFin&, bool an) { m_Protokoll.push_back(an ? "an" : "aus"); };
        rahmen.m_fnSchliessen = [this](CFensterPerFin&) { m_Protokoll.emplace_back("zu"); };
        rahmen.m_fnLeisteNeu = [this] { m_Protokoll.emplace_back("leiste"); };
        rahmen.m_fnIstOffen = [this](CFensterPerFin&) { return m_bOffen; };
        rahmen.m_fnNachVorne = [this](CFensterPerFin&) { m_Protokoll.emplace_back("vorne"); };
        rahmen.m_fnOeffnen = [this](CFensterPerFin&) { m_Protokoll.emplace_back("neu"); };
        SetPerFinRahmenDienste(std::move(rahmen));
    }
    void TearDown() override
    {
        SetPerFinRahmenDienste({});
        m_Jahr.Reset();
        ThePeriodenVerw().DeleteAll();
        TheUntListe().DeleteAll();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    CUnt& Unterricht(int nummer, int stunden)
    {
        CUnt* unt = TheUntListe().NewUnt();
        unt->m_nNummer = nummer;
        unt->m_apKla = {m_Schule.k1a};
        unt->m_apFa = {m_Schule.ma};
        unt->m_nStunden = static_cast<std::uint8_t>(stunden);
        return *unt;
    }
    // The row of the lesson with the hours per period.
    void Plan(CUnt& unt, const std::vector<int>& stunden)
    {
        CPerFinZeile* zeile = m_Jahr.FindZeile(unt);
        ASSERT_NE(zeile, nullptr);
        zeile->m_nGesamt = 0;
        for (std::size_t i = 0; i < stunden.size(); ++i) {
            zeile->SetStunden(static_cast<int>(i), stunden[i]);
            zeile->m_nGesamt += stunden[i];
        }
    }
    static CUnt* InPeriode(int nummer, int periode) { return GetUntPer(nummer, periode); }
    static std::string Meldung() { return testenv::Meldungen().boxes.empty() ? std::string() : testenv::Meldungen().boxes.back().text; }

    CFensterPerFin& m_Jahr = ThePerFin(0);
    std::vector<std::string> m_Protokoll;
    bool m_bOffen = false;
};

TEST_F(PerFinPeriodenTest, FormingWritesEachPeriodsHoursIntoTheLessonCopies)
{
    CUnt& a = Unterricht(1, 3);
    CUnt& kurs = Unterricht(2, 1);
    kurs.SetSchuelerListe(1);
    CUnt& ohneZeile = Unterricht(3, 2);
    m_Jahr.Aufbau();
    Plan(a, {2, 0, 1});
    Plan(kurs, {1, 0, 0});
    m_Jahr.FindZeile(ohneZeile)->m_nUntNr = 99;  // the row stands for no lesson
    const CDatum beginn = AktuellesSchuljahr().m_Beginn;

    ASSERT_TRUE(m_Jahr.PeriodenBilden());

    CPeriodenVerw& verw = ThePeriodenVerw();
    ASSERT_EQ(verw.m_apPerioden.size(), 3U);
    EXPECT_EQ(verw.m_nAktivIndex, 0);
    EXPECT_EQ(verw.GetPeriode(0)->m_Von.GetTag(), beginn.GetTag()) << "the mother period keeps its dates";
    EXPECT_EQ(verw.GetPeriode(1)->m_Von.GetTag(), beginn.GetTag() + 91);
    EXPECT_EQ(verw.GetPeriode(1)->m_strName, "Prd.2");
    EXPECT_EQ(verw.GetPeriode(2)->m_strLangName, "Periode3");
    EXPECT_EQ(verw.GetPeriode(2)->m_Bis.GetTag(), AktuellesSchuljahr().m_Ende.GetTag());
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"an", "aus", "leiste", "zu"}));

    EXPECT_EQ(InPeriode(1, 0)->m_nStunden, 2);
    EXPECT_TRUE(InPeriode(1, 1)->IsGeloescht()) << "0 hours and no student list";
    EXPECT_EQ(InPeriode(1, 2)->m_nStunden, 1);
    EXPECT_EQ(InPeriode(2, 0)->m_nStunden, 1);
    ASSERT_FALSE(InPeriode(2, 1)->IsGeloescht()) << "a course keeps existing";
    EXPECT_EQ(InPeriode(2, 1)->m_nStunden, 0);
    EXPECT_EQ(InPeriode(3, 2)->m_nStunden, 2) << "a lesson without row is left alone";

    // Forming again is refused while periods exist.
    m_Protokoll.clear();
    EXPECT_FALSE(m_Jahr.PeriodenBilden());
    EXPECT_NE(Meldung().find("Perioden können nur neu gebildet werden"), std::string::npos);
    EXPECT_TRUE(m_Protokoll.empty());
}

TEST_F(PerFinPeriodenTest, BlockSizesAgainstThePlannedHoursAreQuestioned)
{
    CNachfrageFake fake;
    CUnt& a = Unterricht(1, 4);
    a.m_aBloecke = {2};
    m_Jahr.Aufbau();
    Plan(a, {1, 2, 1});

    fake.antwort = kNachfrageAbbrechen;
    EXPECT_FALSE(m_Jahr.PeriodenBilden());
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_NE(fake.fragen[0].text.find("Nummer der Periode: 1,3"), std::string::npos) << fake.fragen[0].text;
    EXPECT_TRUE(ThePeriodenVerw().m_apPerioden.empty()) << "cancel forms nothing";
    EXPECT_EQ(a.m_aBloecke, (std::vector<std::uint8_t>{2}));

    fake.antwort = kNachfrageNein;
    ASSERT_TRUE(m_Jahr.PeriodenBilden());
    EXPECT_EQ(InPeriode(1, 0)->m_aBloecke, (std::vector<std::uint8_t>{2})) << "no keeps the block sizes";
    EXPECT_EQ(InPeriode(1, 0)->m_nStunden, 1);
    EXPECT_EQ(InPeriode(1, 1)->m_nStunden, 2);
}

TEST_F(PerFinPeriodenTest, OpeningIsRefusedOrSwitchesToTheMotherPeriod)
{
    // No lessons: nothing.
    EXPECT_EQ(m_Jahr.OpenPruefen(false), CFensterPerFin::Oeffnen::Nichts);
    // One lesson without number: 10025.
    Unterricht(0, 1);
    EXPECT_EQ(m_Jahr.OpenPruefen(false), CFensterPerFin::Oeffnen::Abgelehnt);
    EXPECT_NE(Meldung().find("Kein nicht ignorierter Unterricht"), std::string::npos);
    Unterricht(5, 2);
    EXPECT_EQ(m_Jahr.OpenPruefen(false), CFensterPerFin::Oeffnen::Neu);
    m_Jahr.Open(0);
    m_bOffen = true;
    m_Jahr.Open(0);
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"neu", "vorne"}));

    // Three periods while six are planned: 72015; the focus planning 72016.
    m_Jahr.m_nPerioden = 3;
    m_Jahr.Aufbau();
    ASSERT_TRUE(m_Jahr.PeriodenBilden());
    m_Jahr.m_nPerioden = 6;
    EXPECT_EQ(m_Jahr.OpenPruefen(false), CFensterPerFin::Oeffnen::Abgelehnt);
    EXPECT_NE(Meldung().find("Fenster kann nicht geöffnet werden, da außerhalb"), std::string::npos);
    EXPECT_EQ(ThePerFin(1).OpenPruefen(false), CFensterPerFin::Oeffnen::Abgelehnt);
    EXPECT_NE(Meldung().find("wenn bereits Perioden existieren"), std::string::npos);

    // Period 2 active: the question; no keeps period 2, yes switches.
    m_Jahr.m_nPerioden = 3;
    ThePeriodenVerw().SetAktivePeriode(1);
    CNachfrageFake fake;
    fake.antwort = kNachfrageNein;
    EXPECT_EQ(m_Jahr.OpenPruefen(false), CFensterPerFin::Oeffnen::Abgelehnt);
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_NE(fake.fragen[0].text.find("Mutterperiode (Periode 1)"), std::string::npos);
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
    fake.antwort = kNachfrageOk;
    m_Protokoll.clear();
    EXPECT_EQ(m_Jahr.OpenPruefen(true), CFensterPerFin::Oeffnen::NachVorne);
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 0);
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"leiste"}));
}

TEST_F(PerFinPeriodenTest, TakingOneLessonsRowIntoTheExistingPeriods)
{
    CUnt& a = Unterricht(1, 3);
    a.m_aBloecke = {2};
    m_Jahr.Aufbau();
    Plan(a, {2, 0, 2});
    CNachfrageFake fake;
    fake.antwort = kNachfrageNein;
    ASSERT_TRUE(m_Jahr.PeriodenBilden());
    ASSERT_TRUE(InPeriode(1, 1)->IsGeloescht());

    fake.fragen.clear();
    fake.antwort = kNachfrageOk;
    Plan(*InPeriode(1, 0), {2, 1, 0});
    m_Jahr.UebernehmenInPerioden(*InPeriode(1, 0));
    EXPECT_EQ(InPeriode(1, 0)->m_nStunden, 2);
    ASSERT_FALSE(InPeriode(1, 1)->IsGeloescht()) << "hours bring the copy back";
    EXPECT_EQ(InPeriode(1, 1)->m_nStunden, 1);
    EXPECT_TRUE(InPeriode(1, 1)->m_aBloecke.empty()) << "1 hour below block 2: yes clears the sizes";
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_NE(fake.fragen[0].text.find("in dieser Periode"), std::string::npos);
    EXPECT_TRUE(InPeriode(1, 2)->IsGeloescht());
    EXPECT_EQ(InPeriode(1, 2)->m_nStunden, 0);
}

}  // namespace

TEST_F(PerFinPeriodenTest, FormingNeedsExclusiveUseAndSwitchesTheDatabaseAction)
{
    DatenbankRecorder db;
    m_Jahr.m_nDbAktion = 33;
    db.andereBenutzer = true;
    EXPECT_FALSE(m_Jahr.AktionZumBilden());
    EXPECT_TRUE(db.aktionen.empty());
    EXPECT_EQ(m_Jahr.m_nDbAktion, 33);
    db.andereBenutzer = false;
    EXPECT_TRUE(m_Jahr.AktionZumBilden());
    EXPECT_EQ(db.aktionen, (std::vector<std::string>{"end 33/0", "begin 32/0"}));
    EXPECT_EQ(m_Jahr.m_nDbAktion, 32);
}
