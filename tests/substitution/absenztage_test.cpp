// The day entries of absences: one per covered day with the absence's
// periods on it, listed by the calendar day, following every change of the
// span, gone with a deleted absence, and the calendar day's count and
// order of them.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "support/testenv.h"
#include "kalenderschule.h"

namespace {

int TagNr(int ymd) { return testenv::Datum(ymd).GetTag(); }

// Day (yyyymmdd), first and last period of one entry.
using Eintrag = std::tuple<int, int, int>;

class AbsenzTageTest : public KalenderSchulTest {
protected:
    // The absence's entries by day; each must be listed by its calendar
    // day, and no other calendar day may list one of the absence.
    static std::vector<Eintrag> Eintraege(const CAbsenz& absenz)
    {
        std::vector<Eintrag> eintraege;
        for (const auto& eintrag : absenz.GetTage()) {
            const CKalTag* kalTag = eintrag->m_pTag;
            EXPECT_NE(kalTag, nullptr);
            if (kalTag == nullptr) continue;
            EXPECT_EQ(std::count(kalTag->m_AbsenzTage.begin(), kalTag->m_AbsenzTage.end(), eintrag.get()), 1);
            EXPECT_EQ(eintrag->m_pAbsenz, &absenz);
            eintraege.emplace_back(kalTag->m_Datum.GetYmd(), eintrag->m_nErsteStunde, eintrag->m_nLetzteStunde);
        }
        std::sort(eintraege.begin(), eintraege.end());
        EXPECT_EQ(static_cast<std::size_t>(GelistetVon(absenz)), eintraege.size());
        return eintraege;
    }
    static int GelistetVon(const CAbsenz& absenz)
    {
        int n = 0;
        const CKalender& kalender = TheKalender();
        for (int tag = TagNr(20240801); tag <= TagNr(20250731); ++tag) {
            for (const CAbsenzTag* eintrag : kalender.GetTag(tag)->m_AbsenzTage) n += eintrag->m_pAbsenz == &absenz ? 1 : 0;
        }
        return n;
    }
};

TEST_F(AbsenzTageTest, TheEntriesFollowEveryChangeOfTheSpan)
{
    CAbsenz& absenz = GespeicherteAbsenz(m_Schule.hugo, 20250303, 20250305, 3, 6);
    EXPECT_EQ(Eintraege(absenz), (std::vector<Eintrag>{{20250303, 3, 8}, {20250304, 1, 8}, {20250305, 1, 6}}));

    struct Schritt {
        const char* was;
        bool von;  // SetVon, else SetBis
        int tag;
        std::vector<Eintrag> eintraege;
    };
    const Schritt schritte[] = {
        {"begins earlier", true, 20250301,
         {{20250301, 3, 8}, {20250302, 1, 8}, {20250303, 1, 8}, {20250304, 1, 8}, {20250305, 1, 6}}},
        {"begins later", true, 20250304, {{20250304, 3, 8}, {20250305, 1, 6}}},
        {"ends later", false, 20250306, {{20250304, 3, 8}, {20250305, 1, 8}, {20250306, 1, 6}}},
        {"ends earlier", false, 20250305, {{20250304, 3, 8}, {20250305, 1, 6}}},
        // On the first day: one day to the last period.
        {"ends on its first day", false, 20250304, {{20250304, 3, 8}}},
        // Past the last day: one day from the first period.
        {"begins after its end", true, 20250310, {{20250310, 1, 8}}},
        {"ends before its begin", false, 20250307, {{20250307, 1, 8}}},
    };
    for (const Schritt& schritt : schritte) {
        const int aenderung = TheTavero().m_nAenderung;
        const CDatum tag = testenv::Datum(schritt.tag);
        EXPECT_TRUE(schritt.von ? absenz.SetVon(tag) : absenz.SetBis(tag)) << schritt.was;
        EXPECT_EQ(Eintraege(absenz), schritt.eintraege) << schritt.was;
        EXPECT_LE(absenz.m_Von.GetTag(), absenz.m_Bis.GetTag()) << schritt.was;
        EXPECT_GE(TheTavero().m_nAenderung, aenderung) << schritt.was;
    }
    // The periods reach the entries of the first and last day.
    absenz.SetBis(testenv::Datum(20250308));
    absenz.SetStundeVon(2);
    absenz.SetStundeBis(5);
    EXPECT_EQ(Eintraege(absenz), (std::vector<Eintrag>{{20250307, 2, 8}, {20250308, 1, 5}}));
    EXPECT_EQ(TheTavero().GetAbsenzTag(absenz.m_nNummer, TagNr(20250308)), absenz.GetTag(TagNr(20250308)));
    EXPECT_EQ(TheTavero().GetAbsenzTag(absenz.m_nNummer, TagNr(20250309)), nullptr);
}

TEST_F(AbsenzTageTest, ANewAbsenceGetsItsEntriesOnCommitAndLosesThemWhenDeleted)
{
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    absenz.SetElement(m_Schule.k1a);
    absenz.SetVon(testenv::Datum(20250303));
    absenz.SetBis(testenv::Datum(20250304));
    EXPECT_TRUE(absenz.GetTage().empty());  // still being entered
    absenz.Commit();
    EXPECT_EQ(Eintraege(absenz), (std::vector<Eintrag>{{20250303, 1, 8}, {20250304, 1, 8}}));
    // Set directly and committed: the days outside go.
    absenz.m_Von = testenv::Datum(20250304);
    absenz.SetFlag(CAbsenz::kGeaendert, true);
    absenz.Commit();
    EXPECT_EQ(Eintraege(absenz), (std::vector<Eintrag>{{20250304, 1, 8}}));

    const int aenderung = TheTavero().m_nAenderung;
    absenz.Loeschen();
    EXPECT_TRUE(absenz.GetTage().empty());
    EXPECT_EQ(GelistetVon(absenz), 0);
    EXPECT_GT(TheTavero().m_nAenderung, aenderung);
    TheTavero().BuildAbsenzTage(0);  // a deleted absence builds none
    EXPECT_TRUE(absenz.GetTage().empty());
    absenz.Wiederherstellen();
    EXPECT_EQ(Eintraege(absenz), (std::vector<Eintrag>{{20250304, 1, 8}}));

    // Letter K: no entries; a day outside the school year gets none.
    CAbsenz& ohne = GespeicherteAbsenz(m_Schule.k1b, 20250303, 20250303, 1, 8);
    ohne.ClearTage();
    ohne.SetMarke(CAbsenz::kOhneTage, true);
    ohne.BuildTage(TagNr(20250303), TagNr(20250303), 0);
    EXPECT_TRUE(ohne.GetTage().empty());
    CAbsenz& spaet = GespeicherteAbsenz(m_Schule.maier, 20250730, 20250802, 1, 8);
    EXPECT_EQ(Eintraege(spaet), (std::vector<Eintrag>{{20250730, 1, 8}, {20250731, 1, 8}}));
}

TEST_F(AbsenzTageTest, ReadAbsencesAreBuiltByTheManagerAndSurviveANewCalendar)
{
    CTavero& tavero = TheTavero();
    CAbsenz& gelesen = tavero.AddAbsenz(CAbsenz::CAbsenzFromRecord("0A ,4,L,Hugo,20250303,20250304,,,2,7,,,,"));
    EXPECT_TRUE(gelesen.GetTage().empty());
    tavero.BuildAbsenzTage(0);
    EXPECT_EQ(Eintraege(gelesen), (std::vector<Eintrag>{{20250303, 2, 8}, {20250304, 1, 7}}));
    // The calendar is built again: the entries forget their old days and
    // the next build lists them on the new ones.
    TheKalender().DeleteTage();
    TheKalender().Build();
    EXPECT_EQ(GelistetVon(gelesen), 0);
    tavero.BuildAbsenzTage(0);
    EXPECT_EQ(Eintraege(gelesen), (std::vector<Eintrag>{{20250303, 2, 8}, {20250304, 1, 7}}));
    // The calendar goes first, then the absence: nothing is left pointing.
    TheKalender().DeleteTage();
    tavero.DeleteAll();
}

TEST_F(AbsenzTageTest, ADayCountsAndOrdersItsAbsenceEntries)
{
    GespeicherteAbsenz(m_Schule.r101, 20250303, 20250303, 1, 8);
    GespeicherteAbsenz(m_Schule.maier, 20250303, 20250303, 1, 8);
    GespeicherteAbsenz(m_Schule.k1a, 20250303, 20250303, 1, 8);
    GespeicherteAbsenz(m_Schule.hugo, 20250303, 20250303, 1, 8);
    CAbsenz& imZeitraum = GespeicherteAbsenz(m_Schule.schmidt, 20250303, 20250303, 1, 8);
    imZeitraum.m_nZeitraumNr = 3;
    imZeitraum.BuildTage(TagNr(20250303), TagNr(20250303), 0);

    CKalTag& tag = *TheKalender().GetTag(TagNr(20250303));
    EXPECT_EQ(tag.ZaehleAbsenzen(), (CKalTag::AbsenzZahlen{.lehrer = 2, .klassen = 1, .raeume = 1}));
    tag.SortAbsenzTage();
    // By position in the element's own list; equal positions keep their order.
    const auto position = [](const CAbsenzTag* eintrag) {
        return TheDaten().GetListe(eintrag->GetArt())->IndexOf(eintrag->m_pElement);
    };
    ASSERT_EQ(tag.m_AbsenzTage.size(), 5U);
    for (std::size_t i = 1; i < tag.m_AbsenzTage.size(); ++i) {
        EXPECT_LE(position(tag.m_AbsenzTage[i - 1]), position(tag.m_AbsenzTage[i])) << i;
    }
    EXPECT_EQ(TheKalender().GetTag(TagNr(20250304))->ZaehleAbsenzen(), CKalTag::AbsenzZahlen{});
}

}  // namespace
