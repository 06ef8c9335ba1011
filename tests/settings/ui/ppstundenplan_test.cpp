// The page "Stundenplan": the comparison options as bits, the split, the
// version of the print header, the live timetable switches and Light mode.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "base/happ.h"
#include "base/progmodus.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "settings/ui/ppstundenplan.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

class PPStundenplanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        TheDruckKopfFuss().m_nNummer = m_nVersion;
        TheDaten().m_nUpdateDatum = m_nUpdateDatum;
        TheDaten().m_nPeriodenStart = m_nPeriodenStart;
        TheDaten().m_bStpZiehen = m_bZiehen;
        testenv::Meldungen().Clear();
    }
    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("ppstundenplan"))};
    int m_nVersion = TheDruckKopfFuss().m_nNummer;
    std::int32_t m_nUpdateDatum = TheDaten().m_nUpdateDatum;
    std::int32_t m_nPeriodenStart = TheDaten().m_nPeriodenStart;
    bool m_bZiehen = TheDaten().m_bStpZiehen;
};

TEST_F(PPStundenplanTest, AllThreeComparisonOptionsGiveThirteenAndTheValuesAreWritten)
{
    CHDoc doc;
    doc.SetModifiedFlag(false);
    TheDruckKopfFuss().m_nNummer = 5;
    TheDaten().m_bStpZiehen = true;
    CPPStundenplan seite(nullptr, &doc);
    EXPECT_EQ(seite.Version().text(), QStringLiteral("5"));
    EXPECT_TRUE(seite.Teilung(2).isChecked());  // absent: vertical
    EXPECT_FALSE(seite.KlassenUnterschiede().isEnabled());
    seite.Kopplungen().setChecked(true);
    EXPECT_TRUE(seite.KlassenUnterschiede().isEnabled());
    seite.OhneRaeume().setChecked(true);
    seite.KlassenUnterschiede().setChecked(true);
    seite.Teilung(1).setChecked(true);
    seite.DatumSync().setChecked(true);
    seite.PeriodenStart().setChecked(true);
    seite.Version().setText(QStringLiteral("9999"));
    EXPECT_TRUE(seite.Anwenden());
    EXPECT_EQ(m_App.GetSettingInt("Settings", "StpVglOptions", -1, 1), 13);
    EXPECT_EQ(m_App.GetSettingInt("stpvgl", "StpVglWinOpt", -1, 1), 1);
    EXPECT_EQ(m_App.GetSettingInt("STP", "UpdateDatum", -1, 1), 1);
    EXPECT_EQ(m_App.GetSettingInt("STP", "PeriodenStart", -1, 1), 1);
    EXPECT_EQ(TheDaten().m_nUpdateDatum, 1);
    EXPECT_EQ(TheDruckKopfFuss().m_nNummer, 9999);
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    seite.Ziehen().setChecked(false);
    EXPECT_TRUE(seite.Anwenden());
    EXPECT_FALSE(TheDaten().m_bStpZiehen);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(seite.Anwenden());  // nothing changed for the document
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PPStundenplanTest, AVersionAboveTheRangeIsRefused)
{
    TheDruckKopfFuss().m_nNummer = 5;
    CPPStundenplan seite(nullptr, nullptr);
    seite.Version().setText(QStringLiteral("10000"));
    EXPECT_FALSE(seite.Anwenden());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(TheDruckKopfFuss().m_nNummer, 5);
    EXPECT_EQ(m_App.GetSettingInt("Settings", "StpVglOptions", -1, 1), -1);
}

TEST_F(PPStundenplanTest, LightModeStoresNoDateSynchronisationAndLeavesThePeriodStart)
{
    CProgModus::SetLightModus(true);
    m_App.WriteSettingInt("STP", "PeriodenStart", 1, 1);
    TheDaten().m_nUpdateDatum = 1;
    TheDaten().m_nPeriodenStart = 1;
    CPPStundenplan seite(nullptr, nullptr);
    EXPECT_TRUE(seite.DatumSync().isHidden());
    EXPECT_TRUE(seite.PeriodenStart().isHidden());
    EXPECT_TRUE(seite.Teilung(0).isHidden());
    seite.PeriodenStart().setChecked(false);
    EXPECT_TRUE(seite.Anwenden());
    EXPECT_EQ(m_App.GetSettingInt("STP", "UpdateDatum", -1, 1), 0);
    EXPECT_EQ(TheDaten().m_nUpdateDatum, 0);
    EXPECT_EQ(m_App.GetSettingInt("STP", "PeriodenStart", -1, 1), 1);
    EXPECT_EQ(TheDaten().m_nPeriodenStart, 1);
}

}  // namespace
