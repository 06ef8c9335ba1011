// The sheet of miscellaneous settings: its pages in both modes and the
// take-over of registered pages on OK only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "app/ui/diverseeinst.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "base/werteinstellungen.h"
#include "document/hdoc.h"
#include "input/ui/propsuleinst.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"
#include "settings/ui/stpseite_pphtml.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

TEST(DiverseEinstTest, PagesFollowTheModeAndTakeOverOnOk)
{
    int uebernommen = 0;
    RegisterDiverseSeite("CPPWarnungen", [&uebernommen](QWidget* parent) {
        auto* seite = new QLabel(parent);
        seite->setWindowTitle(QStringLiteral("Warnungen"));
        return SDiverseSeiteWidget{seite, [&uebernommen] { ++uebernommen; }};
    });
    {
        CDiverseEinst sheet(nullptr);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Diverse Einstellungen"));
        ASSERT_EQ(sheet.Seiten().count(), 10);
        EXPECT_EQ(sheet.Seiten().currentIndex(), 0);
        EXPECT_EQ(sheet.Seiten().tabText(1), QStringLiteral("Dateiablage"));
        EXPECT_NE(qobject_cast<QLabel*>(sheet.Seiten().widget(5)), nullptr);
        EXPECT_EQ(sheet.GetPageHelpId(4), 2011);
        // Every tab shows side by side.
        sheet.show();
        QApplication::processEvents();
        EXPECT_GE(sheet.Seiten().tabBar()->width(), sheet.Seiten().tabBar()->sizeHint().width());
        sheet.accept();
        EXPECT_EQ(uebernommen, 0);  // a page never shown takes nothing over
        sheet.Seiten().setCurrentIndex(5);
        sheet.reject();
        EXPECT_EQ(uebernommen, 0);
        sheet.accept();
        EXPECT_EQ(uebernommen, 1);
    }
    CProgModus::SetLightModus(true);
    {
        CDiverseEinst sheet(nullptr);
        EXPECT_EQ(sheet.Seiten().count(), 7);
        EXPECT_EQ(sheet.GetPageHelpId(4), 5044);
    }
    CProgModus::SetLightModus(false);
    RegisterDiverseSeite("CPPWarnungen", {});
}

TEST(DiverseEinstTest, TheValueCalculationPageIsRegisteredAndStoresOnOk)
{
    CHDoc doc;
    DiverseSeitenAnmelden();
    {
        CDiverseEinst sheet(nullptr);
        auto* seite = qobject_cast<CPropSulEinst*>(sheet.Seiten().widget(4));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(sheet.Seiten().tabText(4), QStringLiteral("Wertrechnung"));
        sheet.Seiten().setCurrentIndex(4);
        seite->findChild<QCheckBox*>(QStringLiteral("12850"))->setChecked(true);
        sheet.accept();
    }
    EXPECT_TRUE(GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte));
    EXPECT_TRUE(doc.IsModified());
    RegisterDiverseSeite("CPropSulEinst", {});
    ResetWertEinstellungen();
}

TEST(DiverseEinstTest, HtmlPageRefusesAngleBracketsAndStoresOnOk)
{
    CHApp app(AnwendungTestPlattform(testenv::FreshDir("diversehtml")));
    app.SetupSettingsStores(std::nullopt);
    CHDoc doc;
    CDaten& daten = TheDaten();
    const std::int32_t nav = daten.m_nHtmlSimpleNav;
    const std::int32_t fuss = daten.m_nHtmlFooter;
    daten.m_nHtmlSimpleNav = 1;
    daten.m_nHtmlFooter = 3;
    testenv::Meldungen().Clear();
    DiverseSeitenAnmelden();
    constexpr int kHtml = 6;
    {
        CDiverseEinst sheet(nullptr);
        auto* seite = qobject_cast<CPPHtml*>(sheet.Seiten().widget(kHtml));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(sheet.Seiten().tabText(kHtml), QStringLiteral("HTML"));
        sheet.Seiten().setCurrentIndex(kHtml);
        EXPECT_FALSE(seite->findChild<QCheckBox*>(QStringLiteral("16511"))->isChecked());
        EXPECT_TRUE(seite->findChild<QCheckBox*>(QStringLiteral("16512"))->isChecked());
        EXPECT_TRUE(seite->findChild<QRadioButton*>(QStringLiteral("16685"))->isChecked());
        seite->findChild<QCheckBox*>(QStringLiteral("16511"))->setChecked(true);
        seite->findChild<QCheckBox*>(QStringLiteral("16512"))->setChecked(false);
        seite->findChild<QRadioButton*>(QStringLiteral("16682"))->setChecked(true);
        seite->findChild<QLineEdit*>(QStringLiteral("16620"))->setText(QStringLiteral("bgcolor=white"));
        seite->findChild<QLineEdit*>(QStringLiteral("16621"))->setText(QStringLiteral("<table border=1>"));
        sheet.Seiten().setCurrentIndex(0);
        EXPECT_EQ(sheet.Seiten().currentIndex(), kHtml);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_EQ(daten.m_nHtmlSimpleNav, 1);
        seite->findChild<QLineEdit*>(QStringLiteral("16621"))->setText(QStringLiteral("border=1"));
        sheet.accept();
    }
    EXPECT_EQ(daten.m_nHtmlSimpleNav, 2);
    EXPECT_EQ(daten.m_nHtmlFooter, 1);
    EXPECT_EQ(app.GetSettingInt("HTML", "SimpleNav", -1, 1), 2);
    EXPECT_EQ(app.GetSettingInt("HTML", "Footer", -1, 1), 1);
    EXPECT_EQ(TheInfoEinstellungen().m_strBodyAttribute, "bgcolor=white");
    EXPECT_EQ(TheInfoEinstellungen().m_strTabellenAttribute, "border=1");
    EXPECT_TRUE(doc.IsModified());
    {
        CDiverseEinst sheet(nullptr);
        sheet.Seiten().setCurrentIndex(kHtml);
        EXPECT_EQ(sheet.Seiten().widget(kHtml)->findChild<QLineEdit*>(QStringLiteral("16621"))->text(),
                  QStringLiteral("border=1"));
        EXPECT_TRUE(sheet.Seiten().widget(kHtml)->findChild<QCheckBox*>(QStringLiteral("16511"))->isChecked());
        sheet.reject();
    }
    TheInfoEinstellungen().m_strBodyAttribute.clear();
    TheInfoEinstellungen().m_strTabellenAttribute.clear();
    daten.m_nHtmlSimpleNav = nav;
    daten.m_nHtmlFooter = fuss;
    testenv::Meldungen().Clear();
    for (const char* klasse : {"CPPHtml", "CPropSulEinst", "CPPDateiablage", "CPropSulSave", "CPPAnpassen",
                               "CPPStundenplan", "CPPWarnungen"}) {
        RegisterDiverseSeite(klasse, {});
    }
}

}  // namespace
