#include "app/ui/einheitenrahmen.h"

#include <memory>
#include <vector>

#include "app/befehlsweg.h"
#include "app/toolbarressourcen.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/toolbarex.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_einheiten.h"
#include "document/fenstertypen.h"
#include "input/ui/optunteinheitengrid.h"

namespace {

constexpr std::string_view kEinheitenRahmenKlasse = "CChildFrameOptUntEinheiten";
constexpr int kEuBefehl = 30284;
constexpr int kEuTitel = 73070;

CEinzelVorlage& EinheitenVorlage()
{
    static CEinzelVorlage vorlage(kEinheitenRahmenKlasse, {});
    return vorlage;
}

void EinheitenOeffnen(CStatischesFenster& fenster)
{
    EinzelFensterZeigen<CChildFrameOptUntEinheiten>(fenster, EinheitenVorlage(), [](CChildFrameOptUntEinheiten& rahmen) {
        if (rahmen.GetGrid() != nullptr) rahmen.GetGrid()->OnInitialUpdate();
    });
}

}  // namespace

CChildFrameOptUntEinheiten::CChildFrameOptUntEinheiten(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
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
    auto grid = std::make_unique<COptUntEinheitenGrid>(&GetDocument());
    m_pGrid = grid.get();
    m_pGrid->SetRahmen(this);
    m_pGrid->m_fnLayoutHinweis = [this](std::uint32_t hint) { OnLayoutHint(hint); };
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(grid));
    if (!CreateSplitter(std::move(panes), true)) {
        m_pGrid = nullptr;
        return false;
    }
    setWindowTitle(QtText(LinguaText(kEuTitel, 1)));
    m_pGrid->OnInitialUpdate();
    return true;
}

bool CChildFrameOptUntEinheiten::BefehlAusfuehren(int id)
{
    if (m_pGrid != nullptr && m_pGrid->BefehlAusfuehren(id)) return true;
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameOptUntEinheiten::BefehlFrei(int id) const
{
    if (m_pGrid != nullptr) {
        if (const std::optional<bool> frei = m_pGrid->BefehlFrei(id)) return frei;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

void EinheitenFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kEinheitenRahmenKlasse,
                         [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
                             return new CChildFrameOptUntEinheiten(doc, vorlage);
                         });
    SetFensterOeffner(FensterTyp("EU"), [](CStatischesFenster& fenster, int /*argument*/) { EinheitenOeffnen(fenster); });
    weg.Registrieren(kEuBefehl, [](int) { TheEinheitenFenster().Open(0); });
}
