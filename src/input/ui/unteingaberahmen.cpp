#include "input/ui/unteingaberahmen.h"

#include <memory>
#include <vector>

#include "document/befehlsweg.h"
#include "input/inputleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_unteingabe.h"
#include "document/fenstertypen.h"
#include "input/inputbefehle.h"
#include "input/ui/unteingabegrid.h"

namespace {

constexpr int kUeTitel = 61460;
constexpr int kUeNeu = 32021;

}  // namespace

CChildFrameUnteingabe::CChildFrameUnteingabe(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage)
{
}

CChildFrameUnteingabe::~CChildFrameUnteingabe() = default;

bool CChildFrameUnteingabe::OnCreateClient()
{
    if (CreateToolBar(toolbarressource::kStammdaten) < 0) return false;
    CToolBarEx& leiste = *GetToolBar();
    for (const int knopf : {32019, 35047, 35150, 32022, 32071, 32056}) leiste.DeleteButton(knopf);
    ModusZeigen();
    m_pGrid = GridPaneSetzen(std::make_unique<CUnteingabeGrid>(&GetDocument()));
    if (m_pGrid == nullptr) return false;
    setWindowTitle(QtText(LinguaText(kUeTitel, 1)));
    m_pGrid->OnInitialUpdate();
    // Lessons changed in other windows show when the window comes to the front.
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
        if (m_pGrid != nullptr) m_pGrid->Fuellen();
    });
    return true;
}

void CChildFrameUnteingabe::ModusZeigen()
{
    if (CToolBarEx* leiste = GetToolBar()) leiste->HideButton(kUeNeu, TheUnteingabeFenster().m_bAnzeige != 0);
}

std::optional<bool> CChildFrameUnteingabe::BefehlFrei(int id) const
{
    if (m_pGrid != nullptr && id == kUeNeu && TheUnteingabeFenster().m_bAnzeige != 0) return false;
    return CEinzelRahmen::BefehlFrei(id);
}

void UnteingabeFensterAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameUnteingabe>("UE", [](CChildFrameUnteingabe& rahmen) {
        if (rahmen.GetGrid() == nullptr) return;
        rahmen.ModusZeigen();
        rahmen.GetGrid()->OnInitialUpdate();
    });
    weg.Registrieren(befehl::kUeEingabeBefehl, [](int) { UnteingabeFensterOeffnen(false); });
    weg.Registrieren(befehl::kUeAnzeigeBefehl, [](int) { UnteingabeFensterOeffnen(true); });
    weg.Registrieren(befehl::kUeMenueBefehl, [](int) { UnteingabeFensterOeffnen(true); });
}

void UnteingabeFensterOeffnen(bool anzeige)
{
    TheUnteingabeFenster().m_bAnzeige = anzeige ? 1 : 0;
    TheUnteingabeFenster().Open(0);
}
