// The band division dialog: its German texts, the range of the new band's
// periods and the copy switch.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>

#include "courses/ui/bandmatrix_teilungdlg.h"

namespace {

TEST(BandteilungDlg, PeriodsRangeFromOneToOneBelowTheBandAndCopiesStartOff)
{
    CBandteilungDlg dlg(3);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bandteilung"));
    EXPECT_EQ(dlg.KopienFeld()->text(), QStringLiteral("&Kopien der Kurse in das neue Band aufnehmen"));
    EXPECT_EQ(dlg.Stunden(), 1);
    EXPECT_FALSE(dlg.Kopien());
    dlg.StundenFeld()->setValue(3);
    EXPECT_EQ(dlg.Stunden(), 3);
    dlg.StundenFeld()->setValue(4);
    EXPECT_EQ(dlg.Stunden(), 3);
    dlg.StundenFeld()->setValue(0);
    EXPECT_EQ(dlg.Stunden(), 1);
    dlg.KopienFeld()->setChecked(true);
    EXPECT_TRUE(dlg.Kopien());
}

}  // namespace
