// The database session's timer on the main frame: a started timer ticks
// until it is killed; starting the same id again replaces it.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include "database/ui/dbzeitgeber.h"
#include "base/programm.h"

TEST(DbZeitgeber, TicksUntilKilledAndIsRegisteredWhileItLives)
{
    QObject besitzer;
    {
        CDbZeitgeber zeitgeber(besitzer);
        EXPECT_EQ(TheDienste().Get<IDbZeitgeber>(), &zeitgeber);
        int erster = 0;
        int zweiter = 0;
        EXPECT_EQ(zeitgeber.Start(5, 1, [&] { ++erster; }), 5U);
        // The same id again: only the new procedure runs.
        zeitgeber.Start(5, 1, [&] { ++zweiter; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return zweiter >= 2; }));
        EXPECT_EQ(erster, 0);

        zeitgeber.Kill(5);
        const int bisher = zweiter;
        QTest::qWait(20);
        EXPECT_EQ(zweiter, bisher);
        zeitgeber.Kill(5);  // nothing left to kill
    }
    EXPECT_EQ(TheDienste().Get<IDbZeitgeber>(), nullptr);
}
