#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/zeitraster.h"
#include "publishing/pausenhtml.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

CAufsichtEintrag PausenAufsicht(CLe* lehrer, int wochentag, int pause)
{
    CAufsichtEintrag eintrag;
    eintrag.m_strName = lehrer->m_strName;
    eintrag.m_pElement = lehrer;
    eintrag.m_nWochentag = static_cast<std::uint16_t>(wochentag);
    eintrag.m_nPause = static_cast<std::uint16_t>(pause);
    return eintrag;
}

class PausenHtmlTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        testenv::SetZeitraster(5, 3);
        CZeitraster& raster = TheZeitraster();
        raster.SetStundenDefZeiten(1, 8, 0, 8, 45);
        raster.SetStundenDefZeiten(2, 8, 50, 9, 35);
        raster.SetStundenDefZeiten(3, 9, 55, 10, 40);
        ordner = testenv::FreshDir("pausenhtml");
        dienste.ziel = CHtmlZiel{ordner.string(), "p.htm"};
        m_Schule.aula->m_aAufsichten = {PausenAufsicht(m_Schule.hugo, 1, 2), PausenAufsicht(m_Schule.maier, 3, 3)};
    }
    void TearDown() override
    {
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    GeleseneHtmlSeite Lesen(const std::string& name)
    {
        std::ifstream in(ordner / name);
        std::stringstream s;
        s << in.rdbuf();
        GeleseneHtmlSeite seite = HtmlLesen(s.str());
        EXPECT_TRUE(seite.fehler.empty()) << name << ": " << (seite.fehler.empty() ? "" : seite.fehler.front());
        return seite;
    }

    HtmlTestDienste dienste;
    fs::path ordner;
    const CDatum montag = DatumFromText("20250203", 0);
};

// The week of a corridor and of a teacher: one row per break with its
// times, one column per day, the supervisor or the corridor in its cell.
TEST_F(PausenHtmlTest, WeekPagesOfCorridorAndTeacher)
{
    CPausenHtml bericht;
    ASSERT_TRUE(bericht.WriteWoche(m_Schule.aula, (ordner / "H00001.htm").string(), montag));
    const GeleseneHtmlSeite gang = Lesen("H00001.htm");
    EXPECT_EQ(gang.Texte("h2"), (std::vector<std::string>{"Aula Pausenaufsichten (3.2.2025 - 7.2.2025)"}));
    EXPECT_EQ(gang.Texte("th"), (std::vector<std::string>{"\u00a0", "Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                                          "Freitag"}));
    const std::string leer = "\u00a0";
    EXPECT_EQ(gang.Texte("td"),
              (std::vector<std::string>{"\u00a0\u00a0\u00a0\u00a0- 8.00", leer, leer, leer, leer, leer,  //
                                        "8.45 - 8.50", "Hugo", leer, leer, leer, leer,                  //
                                        "9.35 - 9.55", leer, leer, "Maier", leer, leer}));

    ASSERT_TRUE(bericht.WriteWoche(m_Schule.maier, (ordner / "L00002.htm").string(), montag));
    EXPECT_EQ(Lesen("L00002.htm").Texte("td")[15], "Aula");
}

// A folder that is not there: no page, a failure.
TEST_F(PausenHtmlTest, MissingFolder)
{
    CPausenHtml bericht;
    EXPECT_FALSE(bericht.WriteWoche(m_Schule.aula, (ordner / "fehlt" / "H00001.htm").string(), montag));
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

}  // namespace
