// The sheet of miscellaneous settings: its pages in both modes and the
// take-over of registered pages on OK only.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include "app/ui/diverseeinst.h"
#include "base/progmodus.h"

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

}  // namespace
