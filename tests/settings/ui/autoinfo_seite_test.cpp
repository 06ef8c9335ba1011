// The page "AutoInfo": the fourteen keys it reads and stores, the time
// field's check, the enabling and the scheduler's live rules.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "base/happ.h"
#include "publishing/autoinfo_regeln.h"
#include "publishing/infoausgabe.h"
#include "settings/ui/autoinfo_seite.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

class AutoInfoSeiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        info.StopAutoInfoThread();
        info.Reset();
        info.AutoInfoZustand() = CInfoAusgabe::kThreadStart;
        testenv::Meldungen().Clear();
    }
    [[nodiscard]] int Zahl(const char* abschnitt, const char* key) const
    {
        return AutoInfoZahlLesen(m_App, abschnitt, key, -99);
    }

    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("autoinfoseite"))};
    CInfoAusgabe& info = TheInfoAusgabe();
};

TEST_F(AutoInfoSeiteTest, StoresWhatWasReadAlsoWhenNeverChanged)
{
    m_App.WriteSettingInt("InfoHtml", "AIOnTime", 1, 1);
    m_App.WriteSettingInt("InfoHtml", "AITime", 450, 1);
    m_App.WriteSettingInt("InfoMonitor", "AIOnClose", 2, 1);  // only 1 is on
    m_App.WriteSettingInt("InfoMonitor", "AIConfirmExport", 1, 1);
    CPPAutoInfo seite(nullptr, info);
    EXPECT_EQ(seite.Zeit(0).text(), QStringLiteral("7:30"));
    EXPECT_TRUE(seite.Zeit(0).isEnabled());
    EXPECT_FALSE(seite.Minuten(0).isEnabled());
    EXPECT_EQ(seite.Zeit(1).text(), QString());
    EXPECT_FALSE(seite.Knopf(1, CPPAutoInfo::kSchliessen).isChecked());
    EXPECT_EQ(seite.Knopf(0, CPPAutoInfo::kSpeichern).text(), QStringLiteral("beim Speichern"));
    EXPECT_EQ(seite.Knopf(1, CPPAutoInfo::kBestaetigen).text(), QStringLiteral("Meldung vor dem Export"));

    ASSERT_TRUE(seite.Anwenden());
    EXPECT_EQ(Zahl("InfoHtml", "AITime"), 450);
    EXPECT_EQ(Zahl("InfoMonitor", "AIOnClose"), 0);
    EXPECT_EQ(Zahl("InfoMonitor", "AIConfirmExport"), 1);
    EXPECT_EQ(Zahl("InfoMonitor", "AIInterval"), 0);
    EXPECT_EQ(info.AutoInfoStatisch()[CInfoAusgabe::kZeit], 450);
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kBestaetigen], 1);
    EXPECT_TRUE(info.AutoInfoThreadLaeuft());
}

TEST_F(AutoInfoSeiteTest, TimeFieldAndRulesStoredOff)
{
    CPPAutoInfo seite(nullptr, info);
    for (const char* schlecht : {"24:00", "7", ":30", "7:60", "7.30"}) {
        seite.Zeit(1).setText(QString::fromLatin1(schlecht));
        testenv::Meldungen().Clear();
        EXPECT_FALSE(seite.Anwenden()) << schlecht;
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Die Uhrzeit ist ungültig.");
    }
    EXPECT_EQ(Zahl("InfoMonitor", "AITime"), -99);  // nothing stored

    seite.Zeit(1).setText(QStringLiteral("7:5"));
    seite.Knopf(1, CPPAutoInfo::kUhrzeit).click();
    EXPECT_TRUE(seite.Zeit(1).isEnabled());
    // Interval 0 with its box checked is stored with the box cleared.
    seite.Knopf(0, CPPAutoInfo::kIntervall).click();
    seite.Minuten(0).setText(QStringLiteral("0"));
    ASSERT_TRUE(seite.Anwenden());
    EXPECT_EQ(Zahl("InfoMonitor", "AITime"), 425);
    EXPECT_EQ(Zahl("InfoMonitor", "AIOnTime"), 1);
    EXPECT_EQ(Zahl("InfoHtml", "AIOnInterval"), 0);
    EXPECT_FALSE(seite.Knopf(0, CPPAutoInfo::kIntervall).isChecked());
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kZeit], 425);

    // "bei Uhrzeit" with an empty time stays on with time -1.
    seite.Zeit(1).clear();
    ASSERT_TRUE(seite.Anwenden());
    EXPECT_EQ(Zahl("InfoMonitor", "AIOnTime"), 1);
    EXPECT_EQ(Zahl("InfoMonitor", "AITime"), -1);
    // Read again, "no time" stays -1 and is not midnight.
    CPPAutoInfo wieder(nullptr, info);
    EXPECT_EQ(wieder.Zeit(1).text(), QString());
}

}  // namespace
