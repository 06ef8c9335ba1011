#include "app/ui/tastenkuerzel.h"

#include <array>

#include <QAction>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "base/standardbefehle.h"

namespace {

// clang-format off
constexpr std::array kTastenKuerzel{
    STastenKuerzel{befehl::kSpeichern, "Ctrl+S"},
    STastenKuerzel{befehl::kOeffnen, "Ctrl+O"},
    STastenKuerzel{befehl::kKopieren, "Ctrl+C"},
    STastenKuerzel{befehl::kKopieren, "Ctrl+Ins"},
    STastenKuerzel{befehl::kAusschneiden, "Ctrl+X"},
    STastenKuerzel{befehl::kAusschneiden, "Shift+Del"},
    STastenKuerzel{befehl::kEinfuegen, "Ctrl+V"},
    STastenKuerzel{befehl::kEinfuegen, "Shift+Ins"},
    STastenKuerzel{befehl::kRueckgaengig, "Ctrl+Z"},
    STastenKuerzel{befehl::kWiederholen, "Ctrl+Y"},
    STastenKuerzel{befehl::kDrucken, "Ctrl+P"},
    STastenKuerzel{befehl::kSeitenansicht, "Ctrl+W"},
    STastenKuerzel{befehl::kAlleFensterSchliessen, "Ctrl+K"},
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
