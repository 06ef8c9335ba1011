// A message to every window of the program: the main frame, the windows
// under it to every level and the windows it owns (modeless dialogs,
// floating bars) all hear it, whatever any of them answers.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QToolBar>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/mainframe.h"
#include "base/fensternachricht.h"
#include "base/happ.h"
#include "support/ui/nachrichtenhoerer.h"

namespace {

constexpr std::uint32_t kTestNachricht = 0x80F1;

std::vector<std::string> Sortiert(std::vector<std::string> protokoll)
{
    std::sort(protokoll.begin(), protokoll.end());
    return protokoll;
}

TEST(NachrichtAnAlle, ReachesEveryWindowOfTheFrameAndTheWindowsItOwns)
{
    CHApp app;
    CMainFrame frame(app);
    std::vector<std::string> protokoll;
    // A view inside the MDI area answers lParam; the walk goes on past it.
    auto* sicht = new CNachrichtenHoerer(kTestNachricht, "sicht", protokoll, frame.MdiArea(), 5);
    new CNachrichtenHoerer(kTestNachricht, "feld", protokoll, sicht);
    new CNachrichtenHoerer(kTestNachricht, "dialog", protokoll, &frame, 0, Qt::Dialog);
    new CNachrichtenHoerer(kTestNachricht, "sichtdialog", protokoll, sicht, 0, Qt::Dialog);
    new CNachrichtenHoerer(kTestNachricht, "leiste", protokoll, &frame, 0, Qt::Tool);

    NachrichtAnAlle(kTestNachricht, 0, 5);
    EXPECT_EQ(Sortiert(protokoll), (std::vector<std::string>{"dialog:5", "feld:5", "leiste:5", "sicht:5", "sichtdialog:5"}));

    // Not deep: the frame's own children and the windows it owns; the view
    // lies inside the MDI area.
    protokoll.clear();
    frame.SendToAllWindows(kTestNachricht, 0, 6, false);
    EXPECT_EQ(Sortiert(protokoll), (std::vector<std::string>{"dialog:6", "leiste:6", "sichtdialog:6"}));
}

}  // namespace
