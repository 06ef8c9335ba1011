#include "planning/ui/pdlgpopup.h"

#include <QAction>
#include <QMenu>

#include "planning/ui/plandlgtexte.h"

void PDlgPopupFuellen(QMenu& menu, const CPDlgBefehlsLage& lage, const std::function<void(int)>& ausfuehren)
{
    menu.clear();
    bool trenner = false;
    for (const int befehl : PDlgPopupBefehle()) {
        if (befehl == 0) {
            trenner = true;
            continue;
        }
        const CPDlgBefehlStatus status = PDlgBefehlStatus(befehl, lage);
        if (status.bEntfernt) continue;
        if (trenner && !menu.isEmpty()) menu.addSeparator();
        trenner = false;
        QAction* aktion = menu.addAction(QtLinguaText(status.nText, 1));
        aktion->setObjectName(QString::number(befehl));
        aktion->setEnabled(status.bAktiv);
        // the check marks of the toggles
        if (befehl == 31009 || befehl == 31019 || befehl == 31088) {
            aktion->setCheckable(true);
            aktion->setChecked(status.bHaken);
        }
        QObject::connect(aktion, &QAction::triggered, &menu, [ausfuehren, befehl] {
            if (ausfuehren) ausfuehren(befehl);
        });
    }
}
