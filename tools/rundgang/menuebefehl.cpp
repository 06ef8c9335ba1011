#include "rundgang/menuebefehl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/ui/mainframe.h"

namespace {

QAction* Suchen(QMenu& popup, const std::function<bool(const QAction&)>& passt)
{
    emit popup.aboutToShow();
    for (QAction* aktion : popup.actions()) {
        if (aktion->isSeparator() || !aktion->isVisible()) continue;
        if (QMenu* unter = aktion->menu()) {
            if (QAction* gefunden = Suchen(*unter, passt)) return gefunden;
        } else if (passt(*aktion)) {
            return aktion;
        }
    }
    return nullptr;
}

}  // namespace

QAction* MenueEintrag(CMainFrame& frame, const std::function<bool(const QAction&)>& passt)
{
    for (QAction* oben : frame.menuBar()->actions()) {
        if (QMenu* popup = oben->menu()) {
            if (QAction* gefunden = Suchen(*popup, passt)) return gefunden;
        }
    }
    return nullptr;
}

QAction* MenueEintrag(CMainFrame& frame, int befehl)
{
    return MenueEintrag(frame, [befehl](const QAction& aktion) { return aktion.data().toInt() == befehl; });
}

bool MenueWaehlen(QAction* eintrag)
{
    if (eintrag == nullptr || !eintrag->isEnabled()) return false;
    eintrag->trigger();
    return true;
}

bool MenueWaehlen(CMainFrame& frame, int befehl) { return MenueWaehlen(MenueEintrag(frame, befehl)); }
