// Private window messages: the walk under a parent, each widget before its
// children and the topmost child first, stopping at the first widget that
// answers lParam; windows of their own are left out.
#include "base/ui/broadcast.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kTestNachricht = 0x8011;

// Notes every message it gets and answers with its answer.
class CHoerer final : public QWidget {
public:
    CHoerer(std::string name, std::vector<std::string>& protokoll, QWidget* eltern, std::intptr_t antwort = 0)
        : QWidget(eltern), m_strName(std::move(name)), m_Protokoll(protokoll), m_nAntwort(antwort)
    {
    }

protected:
    bool event(QEvent* ereignis) override
    {
        if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, kTestNachricht)) {
            m_Protokoll.push_back(m_strName + ":" + std::to_string(nachricht->LParam()));
            nachricht->SetErgebnis(m_nAntwort);
            return true;
        }
        return QWidget::event(ereignis);
    }

private:
    std::string m_strName;
    std::vector<std::string>& m_Protokoll;
    std::intptr_t m_nAntwort;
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

}  // namespace
