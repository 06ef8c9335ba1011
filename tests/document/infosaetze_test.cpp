// The Info profiles in a whole data file: stored, read back after the
// document was closed, and stored again byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/hdoc.h"
#include "model/infoeinstellungen.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

using datenschule::ZeilenMit;

class InfoSaetzeTest : public DatenDateiTest {
protected:
    void TearDown() override
    {
        TheInfoEinstellungen() = CInfoEinstellungen();
        DatenDateiTest::TearDown();
    }
};

TEST_F(InfoSaetzeTest, ProfilesSurviveCloseAndReopenWithTheSameBytes)
{
    WieGeladen();
    CInfoEinstellungen& info = TheInfoEinstellungen();
    info.m_nInfoDBWochen = 0;
    info.m_strBodyAttribute = "onload=start(), id=tt";  // a comma stored as ';'
    info.m_strTabellenAttribute = "border=1";
    CInfoStatischSettings& erstes = info.m_aStatisch[0];
    erstes.m_nZustand = 2;
    erstes.m_strName = "Web";
    erstes.ArtenAusText("KLRFGSklc");
    erstes.m_aFormatNamen = {"Kla1", "Le1", "Ra1", "Fa1", "St1", "VK", "VL"};
    erstes.m_nWochen = 0;
    erstes.m_nNaviBreite = 1000;
    erstes.InfoFlagsFromText("00037F1F");
    erstes.m_strAuswahl = "A";
    erstes.m_strStatistikFilter = "B";
    erstes.m_strAbteilung = "Abt1";
    CInfoStatischSettings& fuenftes = info.m_aStatisch[4];
    fuenftes.m_nZustand = 1;
    fuenftes.m_strName = "Intern";
    CInfoMonitorSettings& monitor = info.m_aMonitor[7];
    monitor.m_nZustand = 2;
    monitor.m_cArt = 'L';
    monitor.m_strName = "Lehrerzimmer";
    monitor.m_strFormatName = "Vertretungen";
    monitor.m_nTage = 7;
    monitor.m_nZeilen = 9999;
    monitor.m_nRefresh = 999;
    monitor.m_bTagesTexte = 1;

    const std::string erste = DatenDateiTest::Schreiben();
    EXPECT_EQ(ZeilenMit(erste, "AA59").size(), 2U);
    EXPECT_EQ(ZeilenMit(erste, "AA57"),
              std::vector<std::string>{"AA57 8  2L     ,Lehrerzimmer,Vertretungen,7,9999,999,,00000001"});

    CloseDocData();
    EXPECT_EQ(info.m_aStatisch[0].m_nZustand, 0);
    EXPECT_EQ(info.m_aMonitor[7].m_nZustand, 0);
    EXPECT_EQ(info.m_strBodyAttribute, "");

    Lesen(erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(info.m_aStatisch[0].m_strName, "Web");
    EXPECT_EQ(info.m_aStatisch[0].m_nNaviBreite, 1000);
    EXPECT_EQ(info.m_aStatisch[4].m_nZustand, 1);
    EXPECT_EQ(info.m_aMonitor[7].m_nRefresh, 999);
    EXPECT_EQ(info.m_strBodyAttribute, "onload=start(); id=tt");
    EXPECT_EQ(DatenDateiTest::Schreiben(), erste);
}

}  // namespace
