// The numbers of the school-year calendar's value sheet: labels, the time
// factor, holiday counts and the days and weeks of a focus period.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/zeitbereich.h"
#include "calendar/kalenderbereiche.h"
#include "calendar/kalenderwerte.h"
#include "model/gru.h"
#include "support/fixture.h"
#include "model/ferien.h"
#include "support/testenv.h"

namespace {

std::unique_ptr<CFerien> Ferien(int von, int bis, bool feiertag)
{
    auto f = std::make_unique<CFerien>();
    f->m_Von = CDatum::FromTag(von);
    f->m_Bis = CDatum::FromTag(bis);
    f->m_nFlagF = feiertag ? 1 : 0;
    return f;
}

TEST(KalenderWerteTest, LabelsAndFactor)
{
    EXPECT_EQ(SchuljKalZaehlText(6110602, 365), "Anzahl Tage: 365");
    EXPECT_EQ(SchuljKalZaehlText(6110204, 39), "Anzahl Wochen: 39");
    EXPECT_EQ(SchuljKalDauerText(6134802, 13), "Dauer (Befristung): 13");
    EXPECT_EQ(SchuljKalDauerText(1106204, 2), "Dauer (Unt.Gru): 2");

    struct Fall {
        int u;
        int w;
        const char* faktor;
        const char* rechnung;
    };
    for (const Fall& f : {Fall{13, 39, "0.3333", "13 / 39 = 0.3333"}, Fall{39, 39, "1.0000", "39 / 39 = 1.0000"},
                          Fall{0, 0, "0.0000", "0 / 0 = 0.0000"}}) {
        const CWertrechFaktor faktor = SchuljKalFaktor(f.u, f.w);
        EXPECT_EQ(faktor.FaktorText(), f.faktor);
        EXPECT_EQ(faktor.Rechnung(), f.rechnung);
    }
}

TEST(KalenderWerteTest, FerienZaehlen)
{
    const int tag = testenv::Datum(20261003).GetTag();
    const auto feiertag = Ferien(tag, tag, true);
    const auto herbst = Ferien(tag + 20, tag + 22, false);
    const auto weihnacht = Ferien(tag + 80, tag + 93, false);
    const CFerienZahlen zahlen = SchuljKalFerienZaehlen({feiertag.get(), herbst.get(), weihnacht.get()});
    EXPECT_EQ(zahlen.m_nFeiertage, 1);
    EXPECT_EQ(zahlen.m_nFerien, 2);
    EXPECT_EQ(zahlen.m_nFerientage, 3 + 14);
}

TEST(KalenderWerteTest, SchwerpunktZaehlenSkipsWhollyFreeWeeks)
{
    CDatum montag = testenv::Datum(20260907);
    montag.ToWochenAnfang();
    const int m = montag.GetTag();
    const CDatum von = CDatum::FromTag(m - 14);
    const CDatum bis = CDatum::FromTag(m + 300);
    std::vector<int> fokus(static_cast<std::size_t>(bis.GetTag() - von.GetTag() + 1), -1);
    auto setze = [&](int erster, int letzter, int index) {
        for (int t = erster; t <= letzter; ++t) fokus[static_cast<std::size_t>(t - von.GetTag())] = index;
    };
    // Week of m: holidays Monday to Saturday, Sunday free by weekday.
    const auto ferien = Ferien(m, m + 5, false);
    const auto geloescht = Ferien(m + 7, m + 13, false);
    geloescht->SetGeloescht(true);
    const std::vector<const CFerien*> liste{ferien.get(), geloescht.get()};

    setze(m, m + 6, 2);
    EXPECT_EQ(SchuljKalSchwerpunktZaehlen(fokus, von, bis, liste, 2).m_nTage, 0);
    EXPECT_EQ(SchuljKalSchwerpunktZaehlen(fokus, von, bis, liste, 2).m_nWochen, 0);

    setze(m + 7, m + 16, 2);  // ten days; the deleted holiday frees nothing
    const CSchwerpunktZahlen zahlen = SchuljKalSchwerpunktZaehlen(fokus, von, bis, liste, 2);
    EXPECT_EQ(zahlen.m_nTage, 10);
    EXPECT_EQ(zahlen.m_nWochen, 1);
    EXPECT_EQ(SchuljKalSchwerpunktZaehlen(fokus, von, bis, liste, 3).m_nTage, 0);
}

}  // namespace

namespace {

class KalenderWerteAllgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20260907, 20270702);
        m_Schuljahr = CZeitbereich();  // the school year just set
        m_Schuljahr.Recount();
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    CZeitbereich m_Schuljahr;
};

TEST_F(KalenderWerteAllgTest, HolidaysModeCountsHolidays)
{
    const int tag = testenv::Datum(20261003).GetTag();
    const auto feiertag = Ferien(tag, tag, true);
    const auto herbst = Ferien(tag + 20, tag + 22, false);
    const CSchuljKalWerteAllgTexte t =
        SchuljKalWerteAllg(m_Schuljahr, nullptr, nullptr, nullptr, {feiertag.get(), herbst.get()}, nullptr);
    EXPECT_EQ(t.m_sUnterbrechungen, "Anzahl Ferien: 1");
    EXPECT_EQ(t.m_sDauer, "Anzahl Ferientage: 3");
    EXPECT_EQ(t.m_sFeiertage, "Anzahl Feiertage: 1");
    EXPECT_EQ(t.m_sTageSchuljahr, "Anzahl Tage: " + std::to_string(m_Schuljahr.m_nTage));
    EXPECT_EQ(t.m_sWochenSchuljahr, "Anzahl Wochen: " + std::to_string(m_Schuljahr.m_nWochen));
    EXPECT_TRUE(t.m_sWochenPeriode.empty());
}

TEST_F(KalenderWerteAllgTest, LessonAndGroupDurations)
{
    ASSERT_GT(m_Schuljahr.m_nSchulwochen, 10);
    const CPeriodenSpanne periode{testenv::Datum(20260907), testenv::Datum(20261002)};
    CSchuljKalWerteAllgTexte t = SchuljKalWerteAllg(m_Schuljahr, &m_Schuljahr, nullptr, nullptr, {}, &periode);
    EXPECT_TRUE(t.m_sDauer.empty());  // the whole school year
    EXPECT_TRUE(t.m_sUnterbrechungen.empty());
    EXPECT_EQ(t.m_sWochenPeriode, "Dauer (Periode): 4");

    // The group's working copy: the whole year without two full weeks.
    CGru gru;
    CDatum montag = testenv::Datum(20261109);
    montag.ToWochenAnfang();
    CSchuljKalenderBereiche kal;
    kal.SetBereich(m_Schuljahr.m_Von, m_Schuljahr.m_Bis);
    kal.Laden(m_Schuljahr.m_Von, m_Schuljahr.m_Bis,
              {CKalBereich{montag, CDatum::FromTag(montag.GetTag() + 13)}});
    t = SchuljKalWerteAllg(m_Schuljahr, nullptr, &gru, &kal, {}, nullptr);
    EXPECT_EQ(t.m_sUnterbrechungen, "Anzahl Unterbrechungen: 1");
    EXPECT_EQ(t.m_sDauer, "Dauer (Unt.Gru): " + std::to_string(m_Schuljahr.m_nSchulwochen - 2));
    EXPECT_TRUE(gru.m_aUnterbrechungen.empty());  // only a copy was counted
}

TEST_F(KalenderWerteAllgTest, WertrechnungOverWeeksOrSchoolWeeks)
{
    CZeitbereich unterricht;
    unterricht.m_Bis = testenv::Datum(20261002);  // four weeks from the start
    unterricht.Recount();
    const CSchuljKalWertrechTexte alle = SchuljKalWertrech(m_Schuljahr, unterricht, false);
    EXPECT_EQ(alle.m_sWochenUnterricht, "Anzahl Wochen: 4");
    EXPECT_EQ(alle.m_sRechnung, SchuljKalFaktor(4, m_Schuljahr.m_nWochen).Rechnung());
    const CSchuljKalWertrechTexte schultage = SchuljKalWertrech(m_Schuljahr, unterricht, true);
    EXPECT_EQ(schultage.m_sTageUnterricht, "Anzahl Tage: 20");
    EXPECT_EQ(schultage.m_sFaktor, SchuljKalFaktor(4, m_Schuljahr.m_nSchulwochen).FaktorText());
    const CSchuljKalWertrechTexte ganz = SchuljKalWertrech(m_Schuljahr, m_Schuljahr, true);
    EXPECT_EQ(ganz.m_sFaktor, "1.0000");
}

}  // namespace
