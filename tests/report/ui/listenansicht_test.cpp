#include <gtest/gtest.h>

#include <QApplication>

#include "report/ui/listenansicht.h"

TEST(ListenAnsicht, Entsteht)
{
    ASSERT_NE(QApplication::instance(), nullptr);
    CListeView view;
    EXPECT_FALSE(view.isVisible());
}
