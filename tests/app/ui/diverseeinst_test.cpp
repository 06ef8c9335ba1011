// The sheet of miscellaneous settings: its pages in both modes and the
// take-over of registered pages on OK only.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include "app/ui/diverseeinst.h"
#include "base/progmodus.h"
#include "base/werteinstellungen.h"
#include "document/hdoc.h"
#include "input/ui/propsuleinst.h"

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

}  // namespace
