#include <gtest/gtest.h>

#include "publishing/webserver_buchungen.h"

namespace {

// Periods at 08:00, 08:45, 09:40, 10:30 (until 11:15), Monday to Friday.
CWebPeriodenSuche WebTestRaster()
{
    CWebPeriodenSuche s;
    s.stunde = [](const CDatum& tag, int hhmm) {
        const int wt = tag.GetWochentag();
        if (wt < 1 || wt > 5) return -1;
        const int beginn[] = {800, 845, 940, 1030};
        if (hhmm < 800 || hhmm >= 1115) return -2;
        int p = 0;
        for (int b : beginn)
            if (hhmm >= b) ++p;
        return p;
    };
    s.letzte = [](const CDatum&) { return 4; };
    return s;
}

}  // namespace

TEST(WebBuchungen, PeriodsFromTheTimeGrid)
{
    struct Fall {
        const char* art;
        const char* tag;
        const char* von;
        const char* bis;
        int erste, letzte, fehler;
    };
    const Fall faelle[] = {
        {"S", "20060306", "0800", "1000", 1, 3, 0},   // 10:00 counts as 9:59
        {"R", "20060306", "0800", "1000", 1, 1, 0},   // room substitution: one period
        {"S", "20060306", "0900", "1200", 2, 4, 2},   // end after the day: last period, error 2
        {"S", "20060306", "0700", "0900", -2, 4, 2},  // start before the day
        {"R", "20060306", "0700", "0900", -2, -2, 2},
        {"S", "20060311", "0800", "0900", -1, 4, 1},  // Saturday lies outside the grid
        {"S", "20060306", "1030", "1115", 4, 4, 0},   // the valid extreme of the day
    };
    for (const Fall& f : faelle) {
        const std::vector<std::string> zeilen = {std::string("BK0\t7\t") + f.art + "\t0\tMEI\tM\tText",
                                                 std::string("BK1\t") + f.tag + "\t" + f.von + "\t" + f.bis + "\tR1"};
        const auto b = WebBuchungenLesen(zeilen, WebTestRaster());
        ASSERT_EQ(b.size(), 1U);
        EXPECT_EQ(b[0].m_nVonStunde, f.erste) << f.art << f.von << f.bis;
        EXPECT_EQ(b[0].m_nBisStunde, f.letzte) << f.art << f.von << f.bis;
        EXPECT_EQ(b[0].m_nFehler, f.fehler) << f.art << f.von << f.bis;
    }
}

TEST(WebBuchungen, BookingsCarryTheirHeadAndOtherTagsAreIgnored)
{
    const std::vector<std::string> zeilen = {
        "BK0\t11\tR\t1203\tMEI\tM\tErster\t5a",
        "BK1\t20060306\t0800\t0845\tR1",
        "BK9\tx",
        "BK0\t12\tS\t0\tHUB\tD\tZweiter",
        "BK1\t20060307\t0845\t0940\tR2",
    };
    const auto b = WebBuchungenLesen(zeilen, WebTestRaster());
    ASSERT_EQ(b.size(), 2U);
    EXPECT_EQ(b[0].m_nNummer, 11);
    EXPECT_EQ(b[0].m_nUnt, 12);
    EXPECT_EQ(b[0].m_nKoppZeile, 3);
    EXPECT_EQ(b[0].m_Raum, "R1");
    EXPECT_EQ(b[1].m_nNummer, 12);
    EXPECT_EQ(b[1].m_cArt, 'S');
    EXPECT_EQ(b[1].m_Lehrer, "HUB");
    EXPECT_EQ(b[1].m_Fach, "D");
    EXPECT_EQ(b[1].m_Text, "Zweiter");
    EXPECT_EQ(b[1].m_nUnt, 12);  // a lesson field below 100 keeps the previous head's lesson
    EXPECT_EQ(b[1].m_Datum.GetYmd(), 20060307);
    EXPECT_EQ(WebBuchungFehlerText(-8504), "Falsches Passwort");
    EXPECT_EQ(WebBuchungFehlerText(-1), "Fehler -1");
}

TEST(WebBuchungen, RoomQueryParameters)
{
    EXPECT_EQ(WebZeitSchluesselMinuten(1, 60, 9), "10480045");   // Monday 8:00, 45 minutes
    EXPECT_EQ(WebZeitSchluessel(2, 8, 5, 45), "20805045");
    EXPECT_EQ(WebRaumParameter(20060306, 20060630, {"10480045", "20805045"}, 12, -1, "", false),
              "&date1=20060306&date2=20060630&time=10480045&time=20805045&lesson=12-1");
    EXPECT_EQ(WebRaumParameter(20060306, 20060306, {}, 7, 2, "R 1", true),
              "&date1=20060306&date2=20060306&lesson=702&room=R%201&action=ins");
    EXPECT_EQ(WebRaumParameter(20060306, 20060306, {}, 7, 0, "R1", false),
              "&date1=20060306&date2=20060306&lesson=700&room=R1&action=del");
}
