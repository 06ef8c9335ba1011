#include "app/ui/zeitwunschminutrahmen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/toolbarressourcen.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_zeitwunschminut.h"
#include "document/fenstertypen.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/zeitwunschminut.h"

namespace {

constexpr std::string_view kRahmenKlasse = "CChildFrameZeitwunschMinut";

CEinzelVorlage& ZeitwunschMinutVorlage()
{
    static CEinzelVorlage vorlage(kRahmenKlasse, {});
    return vorlage;
}


}  // namespace

CChildFrameZeitwunschMinut::CChildFrameZeitwunschMinut(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
}

CChildFrameZeitwunschMinut::~CChildFrameZeitwunschMinut() = default;

bool CChildFrameZeitwunschMinut::OnCreateClient()
{
    if (CreateToolBar(toolbarressource::kZeitwunschMinut) < 0) return false;
    auto sicht = std::make_unique<CZeitwunschMinut>(TheZeitwunschMinutFenster().m_cArt);
    m_pSicht = sicht.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(sicht));
    if (!CreateSplitter(std::move(panes), true)) {
        m_pSicht = nullptr;
        return false;
    }
    setWindowTitle(QtText(LinguaText(61707, 1)));
    // The window shows every cell of the grid without scrolling.
    const CVSFlexGrid& grid = m_pSicht->Grid();
    int breite = 0;
    for (int spalte = 0; spalte < grid.GetCols(); ++spalte) breite += CVSFlexGrid::TwipsToPixelX(grid.GetColWidth(spalte));
    int hoehe = 0;
    for (int zeile = 0; zeile < grid.GetRows(); ++zeile) hoehe += CVSFlexGrid::TwipsToPixelY(grid.GetRowHeight(zeile));
    QWidget* fenster = parentWidget() != nullptr && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
    fenster->resize(std::clamp(breite + 60, 400, 1500), std::clamp(hoehe + 160, 250, 900));
    return true;
}

bool CChildFrameZeitwunschMinut::BefehlAusfuehren(int id)
{
    if (m_pSicht != nullptr && m_pSicht->BefehlAusfuehren(id)) return true;
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameZeitwunschMinut::BefehlFrei(int id) const
{
    if (m_pSicht != nullptr) {
        if (const std::optional<bool> frei = m_pSicht->BefehlFrei(id)) return frei;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

void ZeitwunschMinutFensterAnmelden()
{
    RegisterRahmenKlasse(kRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameZeitwunschMinut(doc, vorlage);
    });
    SetFensterOeffner(FensterTyp("ZM"), [](CStatischesFenster& fenster, int /*argument*/) {
        EinzelFensterZeigen<CChildFrameZeitwunschMinut>(fenster, ZeitwunschMinutVorlage());
    });
}
