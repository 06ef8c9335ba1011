#include "input/ui/einheitenrahmen.h"

#include <memory>
#include <vector>

#include "document/befehlsweg.h"
#include "input/inputleisten.h"
#include "document/ui/toolbarex.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_einheiten.h"
#include "document/fenstertypen.h"
#include "input/inputbefehle.h"
#include "input/ui/optunteinheitengrid.h"

namespace {

constexpr int kEuTitel = 73070;

}  // namespace

CChildFrameOptUntEinheiten::CChildFrameOptUntEinheiten(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage)
{
}

CChildFrameOptUntEinheiten::~CChildFrameOptUntEinheiten() = default;

bool CChildFrameOptUntEinheiten::OnCreateClient()
{
    if (CreateToolBar(toolbarressource::kStammdaten) < 0) return false;
    CToolBarEx& leiste = *GetToolBar();
    for (const int knopf : {32019, 32021, 32068, 32022, 32056, 32071, 32042, 35162, 35047, 35150, 35303}) {
        leiste.DeleteButton(knopf);
    }
    m_pGrid = GridPaneSetzen(std::make_unique<COptUntEinheitenGrid>(&GetDocument()));
    if (m_pGrid == nullptr) return false;
    setWindowTitle(QtText(LinguaText(kEuTitel, 1)));
    m_pGrid->OnInitialUpdate();
    return true;
}

void EinheitenFensterAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameOptUntEinheiten>("EU", [](CChildFrameOptUntEinheiten& rahmen) {
        if (rahmen.GetGrid() != nullptr) rahmen.GetGrid()->OnInitialUpdate();
    });
    weg.Registrieren(befehl::kEuBefehl, [](int) { TheEinheitenFenster().Open(0); });
}
