// The page "Anpassen": the menu mode, the input switches with their
// defaults, the lesson-form box stored as 1 or 2, and the live values.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "base/happ.h"
#include "base/progmodus.h"
#include "model/daten.h"
#include "settings/ui/ppanpassen.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

// The live values the page sets; each test puts them back.
constexpr std::int32_t CDaten::*kAnpassenLive[] = {
    &CDaten::m_nAutoComplete, &CDaten::m_bDoppelklick,   &CDaten::m_bEditCell,      &CDaten::m_bElroUpdate,
    &CDaten::m_nToolTips,     &CDaten::m_nSulzUpdaten,   &CDaten::m_bDynamicLoupe,  &CDaten::m_bAutosizeLoupe,
    &CDaten::m_bSortIgnoreCase, &CDaten::m_bStammdatComboBoxes};

class PPAnpassenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetupSettingsStores(std::nullopt);
        for (std::size_t i = 0; i < std::size(kAnpassenLive); ++i) m_aVorher[i] = TheDaten().*kAnpassenLive[i];
    }
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        for (std::size_t i = 0; i < std::size(kAnpassenLive); ++i) TheDaten().*kAnpassenLive[i] = m_aVorher[i];
    }
    int EditSetting(const char* key) const { return m_App.GetSettingInt("EditSettings", key, -1, 1); }
    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("ppanpassen"))};
    std::int32_t m_aVorher[std::size(kAnpassenLive)] = {};
};

TEST_F(PPAnpassenTest, DefaultsAreShownAndWrittenBackWithTheLiveValues)
{
    TheDaten().m_bElroUpdate = 0;  // an absent key reads 0 at start
    int modus = 0;
    {
        CPPAnpassen seite(nullptr, 2, [&modus](int neu) { modus = neu; });
        EXPECT_TRUE(seite.MenuKnopf(1).isChecked());
        EXPECT_TRUE(seite.HakenFeld(CPPAnpassen::kElroUpdate).isChecked());  // the page's default is 1
        EXPECT_TRUE(seite.HakenFeld(CPPAnpassen::kUntForm).isChecked());
        EXPECT_FALSE(seite.HakenFeld(CPPAnpassen::kAutosizeLoupe).isChecked());
        EXPECT_TRUE(seite.HakenFeld(CPPAnpassen::kSulzUpdaten).isHidden());  // no students
        EXPECT_EQ(seite.HakenFeld(CPPAnpassen::kDoppelklick).text(), QStringLiteral("&Doppelklick aktivieren"));

        seite.MenuKnopf(2).setChecked(true);
        seite.HakenFeld(CPPAnpassen::kUntForm).setChecked(false);
        seite.HakenFeld(CPPAnpassen::kAutosizeLoupe).setChecked(true);
        seite.HakenFeld(CPPAnpassen::kDoppelklick).setChecked(false);
        seite.Speichern();
    }
    EXPECT_EQ(modus, 4);
    EXPECT_EQ(m_App.GetSettingInt("Settings", "ImExMenuModus", -1, 1), 4);
    EXPECT_EQ(EditSetting("UntForm"), 2);
    EXPECT_EQ(EditSetting("elro_update"), 1);
    EXPECT_EQ(TheDaten().m_bElroUpdate, 1);
    EXPECT_EQ(EditSetting("AutosizeLoupe"), 1);
    EXPECT_EQ(TheDaten().m_bAutosizeLoupe, 1);
    EXPECT_EQ(EditSetting("Doppelklick"), 0);
    EXPECT_EQ(TheDaten().m_bDoppelklick, 0);
    EXPECT_EQ(EditSetting("SulzUpdaten"), 0);  // hidden: its value as stored
}

TEST_F(PPAnpassenTest, AStoredLessonFormZeroShowsCheckedAndIsWrittenAsOneAlsoInLightMode)
{
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light);
            CProgModus::SetLightModus(light);
        m_App.WriteSettingInt("EditSettings", "UntForm", 0, 1);
        m_App.WriteSettingInt("EditSettings", "SulzUpdaten", 1, 1);
        CPPAnpassen seite(nullptr, 1, {});
        EXPECT_TRUE(seite.MenuKnopf(0).isChecked());
        EXPECT_TRUE(seite.HakenFeld(CPPAnpassen::kUntForm).isChecked());
        EXPECT_EQ(seite.HakenFeld(CPPAnpassen::kUntForm).isHidden(), light);
        seite.Speichern();
        EXPECT_EQ(EditSetting("UntForm"), 1);
        EXPECT_EQ(EditSetting("SulzUpdaten"), 1);
    }
}

}  // namespace
