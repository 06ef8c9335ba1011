#include "app/ui/anwendungmodule.h"

#include "app/ui/mainframe.h"
#include "base/meldung.h"
#include "base/ui/baseuimodul.h"
#include "document/hdocumgebung.h"
#include "grid/ui/aenderungsdlg.h"
#include "model/dokumentaenderung.h"
#include "model/fensterdienste.h"
#include "planning/raumlehrerfenster.h"
#include "report/listehtml.h"
#include "report/ui/reportuimodul.h"
#include "substitution/vtrmodusleiste.h"
#include "model/vertretungsdienste.h"

void CUmgebungModul::Anmelden(CDienstRegister& /*dienste*/)
{
    SetMeldungSink(&m_Meldungen);
    SetHDocUmgebung(&m_Umgebung);
    SetFensterDienste(&m_Fenster);
    SetListeHtmlDienste(&m_Html);
}

void CHauptfensterDiensteModul::Anmelden(CDienstRegister& /*dienste*/)
{
    CAenderungsDlg::Anmelden(&m_Frame);
    // Leaving substitution planning closes its room window; the main
    // toolbar keeps one layout for substitution planning and one for the rest.
    SetVtrModusLeisteFn([&frame = m_Frame](bool gewechselt) {
        if (!gewechselt) {
            if (IstVertretungAktiv()) CloseRoomWindows();
            frame.SaveMainBarState("Toolbar");
            return;
        }
        frame.LoadMainBarState("Toolbar");
        frame.UpdateToolbars();
    });
}

std::vector<std::unique_ptr<IModul>> AnwendungFensterModule(CMainFrame& frame)
{
    std::vector<std::unique_ptr<IModul>> module;
    module.push_back(std::make_unique<CBaseUiModul>(frame, &MarkDokumentGeaendert));
    module.push_back(std::make_unique<CReportUiModul>(frame));
    module.push_back(std::make_unique<CHauptfensterDiensteModul>(frame));
    return module;
}
