#include "app/ui/ufolgrahmen.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QClipboard>

#include "app/befehlsweg.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_ufolg.h"
#include "document/fenstertypen.h"
#include "input/ui/ufolgansicht.h"

namespace {

constexpr std::string_view kUFolgRahmenKlasse = "CChildFrameUfolg";
constexpr int kUFolgBefehl = 30026;
constexpr int kUFolgLektBefehl = 30094;
constexpr int kKopieren = 57634;
constexpr int kUFolgTitel = 11503;

CEinzelVorlage& UFolgVorlage()
{
    static CEinzelVorlage vorlage(kUFolgRahmenKlasse, {});
    return vorlage;
}

}  // namespace

CChildFrameUfolg::CChildFrameUfolg(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage) {}

CChildFrameUfolg::~CChildFrameUfolg() = default;

bool CChildFrameUfolg::OnCreateClient()
{
    const bool gleichzeitig = (TheUFolgFenster().m_nModus & CFensterUFolg::kModusGleichzeitig) != 0;
    auto form = std::make_unique<CUFolgForm>(gleichzeitig);
    auto grid = std::make_unique<CUFolgGrid>(*form);
    auto lupe = std::make_unique<CUFolgLupe>(*form);
    m_pForm = form.get();
    CUFolgGrid* gridZeiger = grid.get();
    CUFolgLupe* lupeZeiger = lupe.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(grid));
    panes.push_back(std::move(lupe));
    if (!CreateSplitter(std::move(panes), true, 1)) {
        m_pForm = nullptr;
        return false;
    }
    m_pForm->SetPanes(gridZeiger, lupeZeiger);
    setWindowTitle(QtText(LinguaText(kUFolgTitel, 1)));
    return true;
}

bool CChildFrameUfolg::BefehlAusfuehren(int id)
{
    if (id == kKopieren && m_pForm != nullptr) {
        QApplication::clipboard()->setText(QtText(m_pForm->Kern().KopiereUFolgen()));
        return true;
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameUfolg::BefehlFrei(int id) const
{
    if (id == kKopieren) return m_pForm != nullptr;
    return CHorixMDIChildWnd::BefehlFrei(id);
}

void UFolgFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kUFolgRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameUfolg(doc, vorlage);
    });
    SetFensterOeffner(FensterTyp("Uf"), [](CStatischesFenster& fenster, int /*argument*/) {
        EinzelFensterZeigen<CChildFrameUfolg>(fenster, UFolgVorlage());
    });
    weg.Registrieren(kUFolgBefehl, [](int) { TheUFolgFenster().Open(0); });
    weg.Registrieren(kUFolgLektBefehl, [](int) {
        TheUFolgFenster().m_nModus = CFensterUFolg::kModusGleichzeitig;
        TheUFolgFenster().Open(0);
    });
}
