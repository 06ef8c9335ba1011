// Private window messages: the walk under a parent, each widget before its
// children and the topmost child first, stopping at the first widget that
// answers lParam; windows of their own are left out. The walk over all
// windows of a main window: its widgets to the depth asked, then the
// windows it owns, nobody stopping it.
#include "base/ui/broadcast.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>

#include <string>
#include <vector>

#include "support/ui/nachrichtenhoerer.h"

namespace {

constexpr std::uint32_t kTestNachricht = 0x8011;

// Notes every message it gets and answers with its answer.
class CHoerer final : public CNachrichtenHoerer {
public:
    CHoerer(std::string name, std::vector<std::string>& protokoll, QWidget* eltern, std::intptr_t antwort = 0,
            Qt::WindowFlags flags = {})
        : CNachrichtenHoerer(kTestNachricht, std::move(name), protokoll, eltern, antwort, flags)
    {
    }
};

TEST(Broadcast, WalksDepthFirstTopmostFirstAndStopsAtTheAnswer)
{
    std::vector<std::string> protokoll;
    QWidget wurzel;
    auto* a = new CHoerer("a", protokoll, &wurzel, 3);
    new CHoerer("a1", protokoll, a, 4);
    auto* b = new CHoerer("b", protokoll, &wurzel, 5);
    auto* b1 = new CHoerer("b1", protokoll, b, 6);
    new CHoerer("b2", protokoll, b, 7);
    // A dialog is a window of its own: not part of the walk.
    auto* dialog = new QDialog(&wurzel);
    new CHoerer("d", protokoll, dialog, 9);

    QWidget* fenster = &wurzel;
    // Nobody answers 1: everyone is asked, the last answer comes back.
    EXPECT_EQ(BroadcastMsg(&wurzel, kTestNachricht, 0, 1, &fenster), 4);
    EXPECT_EQ(fenster, nullptr);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"b:1", "b2:1", "b1:1", "a:1", "a1:1"}));

    // b1 answers 6: the walk ends there and names it.
    protokoll.clear();
    EXPECT_EQ(BroadcastMsg(&wurzel, kTestNachricht, 0, 6, &fenster), 6);
    EXPECT_EQ(fenster, b1);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"b:6", "b2:6", "b1:6"}));

    // Raised, a comes first.
    a->raise();
    protokoll.clear();
    BroadcastMsg(&wurzel, kTestNachricht, 0, 1);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"a:1", "a1:1", "b:1", "b2:1", "b1:1"}));
    // A widget that handles nothing answers 0, which ends a walk for 0.
    protokoll.clear();
    auto* stumm = new QWidget(&wurzel);
    EXPECT_EQ(BroadcastMsg(&wurzel, kTestNachricht, 0, 0, &fenster), 0);
    EXPECT_EQ(fenster, stumm);
    EXPECT_TRUE(protokoll.empty());
    EXPECT_EQ(NachrichtSenden(*a, kTestNachricht, 0, 2), 3);
    EXPECT_EQ(BroadcastMsg(nullptr, kTestNachricht, 0, 2), 0);
}

TEST(Broadcast, AllWindowsOfAMainWindowAreAskedWhateverTheyAnswer)
{
    std::vector<std::string> protokoll;
    QWidget haupt;
    auto* a = new CHoerer("a", protokoll, &haupt, 1);
    new CHoerer("a1", protokoll, a, 1);
    new CHoerer("b", protokoll, &haupt, 1);
    // Owned: a dialog of the main window, a floating bar, and a dialog
    // opened over a widget deep inside; the dialog's own dialog is not.
    auto* dialog = new CHoerer("dialog", protokoll, &haupt, 7, Qt::Dialog);
    new CHoerer("dialog-kind", protokoll, dialog, 1);
    new CHoerer("unter-dialog", protokoll, dialog, 1, Qt::Dialog);
    new CHoerer("tief", protokoll, a, 8, Qt::Dialog);
    new CHoerer("leiste", protokoll, &haupt, 9, Qt::Tool);

    // Every widget answers lParam 1, and still the walk goes on; the owned
    // windows come after the widgets, the last one answers.
    EXPECT_EQ(NachrichtAnAlleFenster(haupt, kTestNachricht, 0, 1, true), 8);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"b:1", "a:1", "a1:1", "leiste:1", "dialog:1", "tief:1"}));
    // Not deep: the direct children only, the owned windows all the same.
    protokoll.clear();
    EXPECT_EQ(NachrichtAnAlleFenster(*a, kTestNachricht, 0, 2, false), 8);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"a1:2", "tief:2"}));
    protokoll.clear();
    EXPECT_EQ(NachrichtAnAlleFenster(haupt, kTestNachricht, 0, 3, false), 8);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"b:3", "a:3", "leiste:3", "dialog:3", "tief:3"}));
    // A window without widgets or owned windows answers 0.
    QWidget leer;
    EXPECT_EQ(NachrichtAnAlleFenster(leer, kTestNachricht, 0, 0, true), 0);
}

}  // namespace
