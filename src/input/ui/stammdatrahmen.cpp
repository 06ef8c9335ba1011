#include "input/ui/stammdatrahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QToolButton>

#include "document/befehlsweg.h"
#include "input/inputleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/toolbaranpassen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/inidatei.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_stammdat.h"
#include "document/fenstertypen.h"
#include "input/inputbefehle.h"
#include "input/ui/stammdatgrid.h"

namespace {

constexpr int kComboBreite = 100;

}  // namespace

CChildFrameStammdat::CChildFrameStammdat(CHDoc& doc, const CHorixDocTemplate& vorlage) : CEinzelRahmen(doc, vorlage)
{
}

CChildFrameStammdat::~CChildFrameStammdat() = default;

bool CChildFrameStammdat::OnCreateClient()
{
    setWindowTitle(QtText(LinguaText(8090, 1)));
    if (CreateToolBar(toolbarressource::kStammdaten) < 0) return false;
    CToolBarEx& leiste = *GetToolBar();
    leiste.DeleteButton(32019);
    leiste.DeleteButton(35047);
    auto combo = std::make_unique<QComboBox>();
    m_pCombo = combo.get();
    if (!leiste.SetControl(kEinstellungsCombo, std::move(combo), kComboBreite)) m_pCombo = nullptr;
    m_pGrid = GridPaneSetzen(std::make_unique<CStammdatGrid>(&GetDocument()));
    if (m_pGrid == nullptr) return false;
    m_pGrid->OnInitialUpdate();
    m_pGrid->SetEinstellungsCombo(m_pCombo);
    // Drop-down arrows: the special functions beside the column chooser,
    // the settings dialog beside saving under a name.
    for (const auto& [befehl, menue] : {std::pair{CStammdatGrid::kIdSonderfunktionen, &m_pGrid->SonderMenue()},
                                        std::pair{CStammdatGrid::kIdEinstellungen, &m_pGrid->EinstellungsMenue()}}) {
        QAction* knopf = leiste.ButtonAktion(befehl);
        if (knopf == nullptr) continue;
        knopf->setMenu(menue);
        if (auto* werkzeug = qobject_cast<QToolButton*>(leiste.widgetForAction(knopf)))
            werkzeug->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return true;
}

bool CChildFrameStammdat::BefehlAusfuehren(int id)
{
    if (id == CStammdatGrid::kIdToolbarAnpassen) {
        if (GetToolBar() != nullptr) ToolbarAnpassen(*GetToolBar(), ToolbarDatei(), this);
        return true;
    }
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameStammdat::BefehlFrei(int id) const
{
    if (id == CStammdatGrid::kIdToolbarAnpassen) return GetToolBar() != nullptr;
    return CEinzelRahmen::BefehlFrei(id);
}

void StammdatFensterAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameStammdat>("ME");
    weg.Registrieren(befehl::kStammdatBefehl, [](int) { StammdatFensterOeffnen(); });
}

void StammdatFensterOeffnen() { TheStammdatFenster().Open(0); }
