// The check state of a button set from a number: check boxes take all
// three states, radio buttons two, a plain push button none, and no click
// is raised.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/ui/helferqt.h"

namespace {

TEST(SetButtonCheck, CheckBoxesRadioButtonsAndPlainButtons)
{
    QCheckBox box;
    int klicks = 0;
    QObject::connect(&box, &QCheckBox::clicked, [&klicks] { ++klicks; });
    const struct {
        int zustand;
        Qt::CheckState erwartet;
    } faelle[] = {{1, Qt::Checked}, {0, Qt::Unchecked}, {2, Qt::PartiallyChecked}, {5, Qt::Checked}, {-1, Qt::Checked}};
    for (const auto& fall : faelle) {
        SetButtonCheck(&box, fall.zustand);
        EXPECT_EQ(box.checkState(), fall.erwartet) << fall.zustand;
    }
    EXPECT_EQ(klicks, 0);

    // Radio buttons of one parent: checking one unchecks the other, and
    // the checked one can be unchecked as well.
    QWidget gruppe;
    auto* radio = new QRadioButton(&gruppe);
    auto* anderer = new QRadioButton(&gruppe);
    SetButtonCheck(anderer, 1);
    SetButtonCheck(radio, 2);
    EXPECT_TRUE(radio->isChecked());
    EXPECT_FALSE(anderer->isChecked());
    SetButtonCheck(radio, 0);
    EXPECT_FALSE(radio->isChecked());
    EXPECT_TRUE(radio->autoExclusive());

    QPushButton knopf;
    SetButtonCheck(&knopf, 1);
    EXPECT_FALSE(knopf.isCheckable());
    EXPECT_FALSE(knopf.isChecked());
    SetButtonCheck(nullptr, 1);
}

}  // namespace
