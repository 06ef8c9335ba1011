#include "views/ui/gridbefehle.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "grid/ui/spaltengrid.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/viewsbefehle.h"

namespace {

// The runtime mask of the current mask definition, or null.
CMaske* AktuelleMaske()
{
    const CMask0* def = TheAnsichtenVerw().GetAktMaske();
    return def != nullptr ? def->GetMaske() : nullptr;
}

// The column widths act on the active window: a grid view with column
// settings fits its own columns; otherwise the current mask's grid when it
// belongs to the active window.
void SpaltenEinpassen(QMdiArea& bereich, int befehl)
{
    QMdiSubWindow* aktiv = bereich.activeSubWindow();
    if (aktiv == nullptr) return;
    if (auto* spalten = aktiv->findChild<CSpaltenGrid*>()) {
        spalten->BefehlAusfuehren(befehl);
        return;
    }
    CMaske* maske = AktuelleMaske();
    for (CGrid* grid : aktiv->findChildren<CGrid*>()) {
        if (maske != nullptr && grid->GetMaske() == maske) grid->SpaltenEinpassen(befehl);
    }
}

}  // namespace

void GridBefehleRegistrieren(CBefehlsWeg& weg)
{
    // The sum row under the heading of the current lesson mask, on or off.
    weg.Registrieren(befehl::kSummenzeile, [](int) {
        if (auto* unt = dynamic_cast<CMaskeUnt*>(AktuelleMaske()))
            unt->SetEinstellungen(unt->m_bWoche, unt->m_bVererbteKz, !unt->m_bSummenzeile);
    });
    for (const int befehl : {CSpaltenGrid::kIdAlleEinpassen, CSpaltenGrid::kIdSpalteEinpassen, CSpaltenGrid::kIdAlleOhneKopf}) {
        weg.Registrieren(befehl, [](int id) {
            if (QMdiArea* bereich = HauptfensterBereich()) SpaltenEinpassen(*bereich, id);
        });
    }
}
