#include "app/ui/hauptfenstermodul.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/anwendung.h"
#include "app/dbbefehle.h"
#include "app/ui/mainframe.h"
#include "base/dienstregister.h"
#include "base/fensternachricht.h"
#include "base/ui/broadcast.h"
#include "database/ui/databaseuimodul.h"
#include "database/ui/dbzeitgeber.h"
#include "document/ui/mdichild.h"

void CHauptfensterModul::Anmelden(CDienstRegister& dienste)
{
    CMainFrame& frame = m_Frame;
    dienste.Set<IHauptfenster>(&frame);
    // A message to every window reaches the frame itself, every window
    // under it and every window it owns.
    SetNachrichtAnAlle([&frame](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
        NachrichtSenden(frame, message, wParam, lParam);
        return frame.SendToAllWindows(message, wParam, lParam, true);
    });
    CHorixMDIChildWnd::SetToolbarAktualisieren([&frame] { frame.UpdateToolbars(); });
    // A button of a child window's own toolbar runs its command in that
    // window: the window, its content and then the main frame take it.
    CHorixMDIChildWnd::SetLeistenBefehl([&frame](CHorixMDIChildWnd& rahmen, int befehl) {
        QMdiArea* bereich = frame.MdiArea();
        if (rahmen.mdiArea() == bereich) bereich->setActiveSubWindow(&rahmen);
        if (bereich->activeSubWindow() == &rahmen) {
            frame.OnBefehl(befehl);
        } else {
            rahmen.BefehlAusfuehren(befehl);
        }
    });
    if (CAnwendung* anwendung = CAnwendung::Get()) anwendung->DbShell().SetShiftAbfrage(&CDbZeitgeber::IsShiftGedrueckt);
}

std::vector<std::unique_ptr<IModul>> HauptfensterModule(CMainFrame& frame)
{
    std::vector<std::unique_ptr<IModul>> module;
    module.push_back(std::make_unique<CHauptfensterModul>(frame));
    module.push_back(std::make_unique<CDatabaseUiModul>(frame));
    return module;
}
