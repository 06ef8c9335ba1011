#include "app/ui/tastenkuerzel.h"

#include <array>

#include <QAction>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace {

// clang-format off
constexpr std::array kTastenKuerzel{
    STastenKuerzel{30036, "Ctrl+S"},
    STastenKuerzel{57601, "Ctrl+O"},
    STastenKuerzel{57634, "Ctrl+C"},
    STastenKuerzel{57634, "Ctrl+Ins"},
    STastenKuerzel{57635, "Ctrl+X"},
    STastenKuerzel{57635, "Shift+Del"},
    STastenKuerzel{57637, "Ctrl+V"},
    STastenKuerzel{57637, "Shift+Ins"},
    STastenKuerzel{57643, "Ctrl+Z"},
    STastenKuerzel{57644, "Ctrl+Y"},
    STastenKuerzel{57607, "Ctrl+P"},
    STastenKuerzel{57609, "Ctrl+W"},
    STastenKuerzel{30084, "Ctrl+K"},
    STastenKuerzel{401, "F6", true},
    STastenKuerzel{402, "Shift+F6", true},
    STastenKuerzel{403, "Alt+Right", true},
    STastenKuerzel{404, "Alt+Left", true},
    // The timetable window fixes its selected lesson (it decides whether it may).
    STastenKuerzel{31100, "F7", true},
};
// clang-format on

}  // namespace

void TastenKuerzelAnlegen(QWidget& fenster, const std::function<void(const STastenKuerzel&)>& gewaehlt)
{
    for (const STastenKuerzel& kuerzel : kTastenKuerzel) {
        auto* taste = new QShortcut(QKeySequence(QString::fromLatin1(kuerzel.taste)), &fenster);  // owned by the window
        taste->setContext(Qt::WindowShortcut);
        QObject::connect(taste, &QShortcut::activated, &fenster, [gewaehlt, &kuerzel] { gewaehlt(kuerzel); });
    }
}

void TastenKuerzelVorrang(QMdiSubWindow& fenster)
{
    QMenu* menue = fenster.systemMenu();
    if (menue == nullptr) return;
    for (QAction* aktion : menue->actions()) {
        QList<QKeySequence> tasten = aktion->shortcuts();
        const auto belegt = [](const QKeySequence& taste) {
            for (const STastenKuerzel& kuerzel : kTastenKuerzel) {
                if (taste == QKeySequence(QString::fromLatin1(kuerzel.taste))) return true;
            }
            return false;
        };
        if (tasten.removeIf(belegt) > 0) aktion->setShortcuts(tasten);
    }
}
