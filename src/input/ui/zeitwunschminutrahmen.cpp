#include "input/ui/zeitwunschminutrahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include <QAction>

#include "input/inputleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_zeitwunschminut.h"
#include "document/fenstertypen.h"
#include "input/ui/zeitwunschminut.h"

CChildFrameZeitwunschMinut::CChildFrameZeitwunschMinut(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage)
{
}

CChildFrameZeitwunschMinut::~CChildFrameZeitwunschMinut() = default;

bool CChildFrameZeitwunschMinut::OnCreateClient()
{
    if (CreateToolBar(toolbarressource::kZeitwunschMinut) < 0) return false;
    auto sicht = std::make_unique<CZeitwunschMinut>(TheZeitwunschMinutFenster().m_cArt);
    m_pSicht = PaneSetzen(std::move(sicht));
    if (m_pSicht == nullptr) return false;
    setWindowTitle(QtText(LinguaText(61707, 1)));
    QWidget* fenster = parentWidget() != nullptr && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
    m_pSicht->SetRahmen(fenster);
    // The block and erase buttons show their mode checked.
    m_pSicht->m_fnModusGewechselt = [this] {
        CToolBarEx* leiste = GetToolBar();
        if (leiste == nullptr || m_pSicht == nullptr) return;
        for (const auto& [befehl, an] : {std::pair{32028, m_pSicht->SperrModus()}, std::pair{32029, m_pSicht->LoeschModus()}}) {
            if (QAction* aktion = leiste->ButtonAktion(befehl)) {
                aktion->setCheckable(true);
                aktion->setChecked(an);
            }
        }
    };
    m_pSicht->m_fnLayoutHint = [this](std::uint32_t hint) { OnLayoutHint(hint); };
    // The window shows every cell of the grid without scrolling.
    fenster->resize(CFensterZeitwunschMinut::kStandardBreite, CFensterZeitwunschMinut::kStandardHoehe);
    m_pSicht->RahmenAnpassen();
    return true;
}

void ZeitwunschMinutFensterAnmelden()
{
    EinzelRahmenAnmelden<CChildFrameZeitwunschMinut>("ZM");
}
