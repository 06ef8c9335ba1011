// The page "Sichern": its values from the document and the profile, the
// range checks and what applying writes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "base/happ.h"
#include "base/progmodus.h"
#include "document/hdoc.h"
#include "settings/ui/propsulsave.h"
#include "model/element.h"
#include "support/anwendung_testplattform.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

class PropSulSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        testenv::Meldungen().Clear();
    }
    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("propsulsave"))};
};

TEST_F(PropSulSaveTest, ShowsTheDocumentAndProfileValuesAndWritesThemOnApply)
{
    CHDoc doc;
    doc.SetSicherung(3, 12);
    doc.SetModifiedFlag(false);
    m_App.WriteSettingInt("Settings", "UseAktDate", 1, 1);
    CPropSulSave seite(nullptr, &doc);
    EXPECT_EQ(seite.Generationen().text(), QStringLiteral("3"));
    EXPECT_EQ(seite.Minuten().text(), QStringLiteral("12"));
    EXPECT_FALSE(seite.NurGeaendert().isChecked());
    EXPECT_TRUE(seite.Autoload().isChecked());  // absent: on
    EXPECT_TRUE(seite.AktDatum().isChecked());
    EXPECT_EQ(seite.Autoload().text(), QStringLiteral("Datei öffnen bei Programmstart"));

    seite.Generationen().setText(QStringLiteral("9"));
    seite.Minuten().setText(QStringLiteral("0"));
    seite.NurGeaendert().setChecked(true);
    seite.Autoload().setChecked(false);
    seite.AktDatum().setChecked(false);
    EXPECT_TRUE(seite.Anwenden());
    EXPECT_EQ(doc.GetSicherungsGenerationen(), 9);
    EXPECT_EQ(doc.GetSicherungsIntervall(), 0);
    EXPECT_TRUE(doc.IsSicherungNurNachAenderung());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(m_App.GetSettingInt("Settings", "Autoload", 1, 1), 0);
    EXPECT_EQ(m_App.GetSettingInt("Settings", "UseAktDate", 1, 1), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(PropSulSaveTest, OutOfRangeValuesAreRefusedAndNothingIsWritten)
{
    struct Fall {
        const char* generationen;
        const char* minuten;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"10", "5", "zwischen 0 und 9"},
        {"-1", "5", "zwischen 0 und 9"},
        {"2", "60", "zwischen 0 und 59"},
        {"2", "x", "ganze Zahl"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.generationen + std::string("/") + fall.minuten);
        testenv::Meldungen().Clear();
        CHDoc doc;
        doc.SetModifiedFlag(false);
        CPropSulSave seite(nullptr, &doc);
        seite.Generationen().setText(QString::fromLatin1(fall.generationen));
        seite.Minuten().setText(QString::fromLatin1(fall.minuten));
        seite.Autoload().setChecked(false);
        EXPECT_FALSE(seite.Anwenden());
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find(fall.meldung), std::string::npos);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetSicherungsGenerationen(), CHDoc::kSicherungsGenerationen);
        EXPECT_EQ(m_App.GetSettingInt("Settings", "Autoload", 1, 1), 1);
    }
}

TEST_F(PropSulSaveTest, LightModeHidesTheStartDateButKeepsItsValue)
{
    CProgModus::SetLightModus(true);
    m_App.WriteSettingInt("Settings", "UseAktDate", 1, 1);
    CHDoc doc;
    CPropSulSave seite(nullptr, &doc);
    EXPECT_TRUE(seite.AktDatum().isHidden());
    EXPECT_TRUE(seite.Anwenden());
    EXPECT_EQ(m_App.GetSettingInt("Settings", "UseAktDate", 0, 1), 1);
}

}  // namespace

TEST_F(PropSulSaveTest, TheHiddenMaintenanceButtonsAnonymiseTheNames)
{
    datenschule::Leeren();
    CElement* le = datenschule::Neu('L', "Mz", "Maier");
    CHDoc doc;
    doc.SetModifiedFlag(false);
    CPropSulSave seite(nullptr, &doc);
    // Without Ctrl held down while the page opens they stay hidden.
    EXPECT_TRUE(seite.Verfremden().isHidden());
    EXPECT_TRUE(seite.Lehrernamen().isHidden());
    seite.WartungZeigen(true);
    EXPECT_FALSE(seite.Verfremden().isHidden());
    seite.Verfremden().click();
    EXPECT_EQ(le->m_strName, "Mr");
    EXPECT_EQ(le->m_strLangname, "Meois");
    EXPECT_TRUE(doc.IsModified());
    datenschule::Leeren();
}
