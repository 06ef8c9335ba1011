#include "app/ui/stammdatrahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QToolButton>

#include "app/befehlsweg.h"
#include "app/toolbarressourcen.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/toolbaranpassen.h"
#include "app/ui/toolbarex.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/inidatei.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_stammdat.h"
#include "document/fenstertypen.h"
#include "input/ui/stammdatgrid.h"

namespace {

constexpr std::string_view kStammdatRahmenKlasse = "CChildFrameStammdat";
constexpr int kStammdatBefehl = 30188;
constexpr int kComboBreite = 100;

CEinzelVorlage& StammdatVorlage()
{
    static CEinzelVorlage vorlage(kStammdatRahmenKlasse, {});
    return vorlage;
}


}  // namespace

CChildFrameStammdat::CChildFrameStammdat(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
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
    auto grid = std::make_unique<CStammdatGrid>(&GetDocument());
    m_pGrid = grid.get();
    m_pGrid->SetRahmen(this);
    m_pGrid->m_fnLayoutHinweis = [this](std::uint32_t hint) { OnLayoutHint(hint); };
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(grid));
    if (!CreateSplitter(std::move(panes), true)) {
        m_pGrid = nullptr;
        return false;
    }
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
    if (m_pGrid != nullptr && m_pGrid->BefehlAusfuehren(id)) return true;
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameStammdat::BefehlFrei(int id) const
{
    if (id == CStammdatGrid::kIdToolbarAnpassen) return GetToolBar() != nullptr;
    if (m_pGrid != nullptr) {
        if (const std::optional<bool> frei = m_pGrid->BefehlFrei(id)) return frei;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

void StammdatFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kStammdatRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameStammdat(doc, vorlage);
    });
    SetFensterOeffner(FensterTyp("ME"), [](CStatischesFenster& fenster, int /*argument*/) {
        EinzelFensterZeigen<CChildFrameStammdat>(fenster, StammdatVorlage());
    });
    weg.Registrieren(kStammdatBefehl, [](int) { StammdatFensterOeffnen(); });
}

void StammdatFensterOeffnen() { TheStammdatFenster().Open(0); }
