// The settings page on periods: its texts, the width's range, Light mode
// and when the toolbar's period box must be made anew.

#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include "calendar/ui/ppperioden.h"
#include "model/periode.h"
#include "model/periodenverw.h"

namespace {

class PPPeriodenTest : public ::testing::Test {
protected:
    void SetUp() override { ThePeriodenVerw().DeleteAll(); }
    void TearDown() override { ThePeriodenVerw().DeleteAll(); }
};

TEST_F(PPPeriodenTest, TextsRangeAndLightMode)
{
    CPPPerioden seite(nullptr, false);
    EXPECT_EQ(seite.Modus(0)->text(), "auch in Folgeperioden ändern");
    EXPECT_EQ(seite.Modus(2)->text(), "jedes mal nachfragen");
    EXPECT_TRUE(seite.Modus(2)->isChecked());  // "PeriodChangeMode" 4 by default
    EXPECT_EQ(seite.Leiste()->title(), "Symbolleiste");
    EXPECT_EQ(seite.EchtesDatum()->text(), "&Tatsächliches Periodendatum");
    EXPECT_EQ(seite.Breite()->value(), 120);
    // The valid extremes hold, one beyond is refused.
    for (const auto& [eingabe, wert] : {std::pair{100, 100}, {400, 400}, {99, 100}, {401, 400}}) {
        seite.Breite()->setValue(eingabe);
        EXPECT_EQ(seite.Breite()->value(), wert) << eingabe;
    }
    EXPECT_FALSE(seite.Leiste()->isHidden());

    CPPPerioden light(nullptr, true);
    EXPECT_TRUE(light.Leiste()->isHidden());
}

TEST_F(PPPeriodenTest, OnlyAChangedWidthOrDateRebuildsTheBoxWithTwoPeriodsOutsideInfoMode)
{
    CPPPerioden seite(nullptr, false);
    seite.Modus(0)->setChecked(true);
    EXPECT_FALSE(seite.Uebernehmen(false));
    EXPECT_EQ(seite.Modus(), 1);

    seite.Breite()->setValue(200);
    EXPECT_FALSE(seite.Uebernehmen(false));  // a single period has no box

    CPeriodenVerw& verw = ThePeriodenVerw();
    for (int i = 0; i < 2; ++i) verw.m_apPerioden.push_back(std::make_unique<CPeriode>());
    seite.Breite()->setValue(300);
    EXPECT_FALSE(seite.Uebernehmen(true));
    seite.EchtesDatum()->setChecked(true);
    EXPECT_TRUE(seite.Uebernehmen(false));
    seite.Modus(1)->setChecked(true);
    EXPECT_FALSE(seite.Uebernehmen(false));
    EXPECT_EQ(seite.Modus(), 2);
}

}  // namespace
