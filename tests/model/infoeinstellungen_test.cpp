// The flag words, kind letters and resets of the Info profiles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/infoeinstellungen.h"

namespace {

// The fourteen switches of a static profile in bit order: long names for
// bits 0-4, then bits 8-14, 16 and 17.
std::vector<int> Schalter(const CInfoStatischSettings& p)
{
    return {p.m_abLangnamen[0], p.m_abLangnamen[1], p.m_abLangnamen[2], p.m_abLangnamen[3], p.m_abLangnamen[4],
            p.m_bVtrAlleKlassen, p.m_bVtrJeKlasse,   p.m_bVtrAlleLehrer,  p.m_bVtrJeLehrer,   p.m_bVtrTagesansicht,
            p.m_bWochenOben,     p.m_bPerioden,      p.m_bOhneN,          p.m_bAuswahl};
}

TEST(InfoFlagWords, ReadSetsEachSwitchToItsBit)
{
    struct Fall {
        const char* wort;
        std::vector<int> schalter;
    };
    const std::vector<int> alle(14, 1);
    const std::vector<int> keiner(14, 0);
    const Fall faelle[] = {
        {"00037F1F", alle},
        {"00000000", keiner},
        {"", keiner},
        {"000000E0", keiner},  // bits 5-7 carry nothing
        {"00000100", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"00004200", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"00020011", {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Fall& fall : faelle) {
        CInfoStatischSettings profil;  // the reset values have several switches on
        profil.InfoFlagsFromText(fall.wort);
        EXPECT_EQ(Schalter(profil), fall.schalter) << fall.wort;
    }
}

TEST(InfoFlagWords, WriteGivesEightUpperCaseDigitsAndReadsBack)
{
    CInfoStatischSettings profil;
    profil.InfoFlagsFromText("00000000");
    profil.m_bVtrJeKlasse = 1;
    profil.m_bPerioden = 1;
    EXPECT_EQ(profil.InfoFlagsToText(), "00004200");
    // The reset profile: all-classes, all-teachers, day view, week folders
    // on top and skipping flagged elements.
    EXPECT_EQ(CInfoStatischSettings().InfoFlagsToText(), "00013500");
    profil.InfoFlagsFromText("00037F1F");
    EXPECT_EQ(profil.InfoFlagsToText(), "00037F1F");
    // A word with unused bits writes back without them.
    profil.InfoFlagsFromText("FFFFFFFF");
    EXPECT_EQ(profil.InfoFlagsToText(), "00037F1F");
}

TEST(InfoFlagWords, MonitorWordCarriesBitZeroOnly)
{
    CInfoMonitorSettings monitor;
    EXPECT_EQ(monitor.MonitorFlagsFromText("00000001"), 1);
    EXPECT_EQ(monitor.m_bTagesTexte, 1);
    EXPECT_EQ(monitor.MonitorFlagsToText(), "00000001");
    EXPECT_EQ(monitor.MonitorFlagsFromText("00000002"), 0);
    EXPECT_EQ(monitor.m_bTagesTexte, 0);
    EXPECT_EQ(monitor.MonitorFlagsToText(), "00000000");
}

TEST(InfoProfiles, KindLettersInStoredOrder)
{
    CInfoStatischSettings profil;
    profil.ArtenAusText("cSlGkFRLK");
    EXPECT_EQ(profil.ArtenText(), "KLRFGSklc");
    EXPECT_EQ(profil.m_abArten[static_cast<std::size_t>(EInfoArt::Studenten)], 1);
    EXPECT_EQ(profil.m_abArten[static_cast<std::size_t>(EInfoArt::Gaenge)], 1);
    profil.ArtenAusText("Gk");
    EXPECT_EQ(profil.ArtenText(), "Gk");
    EXPECT_EQ(profil.m_bVtrKlassen, 1);
    EXPECT_EQ(profil.m_bSchuelerNachKlasse, 0);
}

TEST(InfoProfiles, ResetKeepsFormatNamesOnly)
{
    CInfoEinstellungen info;
    info.m_nInfoDBWochen = 9;
    info.m_strBodyAttribute = "b";
    CInfoStatischSettings& statisch = info.m_aStatisch[3];
    statisch.m_nZustand = 2;
    statisch.m_strName = "Web";
    statisch.m_aFormatNamen[0] = "Klassenplan";
    statisch.m_nNaviBreite = 200;
    statisch.m_strExportPfad = "/srv/www";
    CInfoMonitorSettings& monitor = info.m_aMonitor[5];
    monitor.m_nZustand = 1;
    monitor.m_nRefresh = 30;
    monitor.m_cArt = 'L';
    monitor.m_strFormatName = "Vertretungen";

    info.Reset();
    EXPECT_EQ(info.m_nInfoDBWochen, 4);
    EXPECT_EQ(info.m_strBodyAttribute, "");
    EXPECT_EQ(statisch.m_nZustand, 0);
    EXPECT_EQ(statisch.m_strName, "");
    EXPECT_EQ(statisch.m_nNaviBreite, 130);
    EXPECT_EQ(statisch.m_nWochen, 4);
    EXPECT_EQ(statisch.m_bMitVertretungen, 1);
    EXPECT_EQ(statisch.m_aFormatNamen[0], "Klassenplan");
    EXPECT_EQ(statisch.m_strExportPfad, "");
    EXPECT_EQ(monitor.m_nZustand, 0);
    EXPECT_EQ(monitor.m_nRefresh, 4);
    EXPECT_EQ(monitor.m_nZeilen, 20);
    EXPECT_EQ(monitor.m_cArt, 'K');
    EXPECT_EQ(monitor.m_strFormatName, "Vertretungen");
}

}  // namespace
