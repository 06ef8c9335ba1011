#include "app/ui/werteinperiodenrahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/befehlsweg.h"
#include "app/ui/childframe.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_werteinperioden.h"
#include "document/fenstertypen.h"
#include "input/ui/werteinperiodengrid.h"
#include "model/fensterdienste.h"

namespace {

constexpr std::string_view kWpRahmenKlasse = "CChildFrameWerteInPerioden";
constexpr int kWpStammBefehl = 30205;
constexpr int kWpUntBefehl = 30219;

CEinzelVorlage& WerteInPeriodenVorlage()
{
    static CEinzelVorlage vorlage(kWpRahmenKlasse, {});
    return vorlage;
}

}  // namespace

CChildFrameWerteInPerioden::CChildFrameWerteInPerioden(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
}

CChildFrameWerteInPerioden::~CChildFrameWerteInPerioden() = default;

bool CChildFrameWerteInPerioden::OnCreateClient()
{
    auto sicht = std::make_unique<CWerteInPeriodenGrid>(TheWerteInPeriodenFenster().m_cArt);
    m_pSicht = sicht.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(sicht));
    if (!CreateSplitter(std::move(panes), true)) {
        m_pSicht = nullptr;
        return false;
    }
    setWindowTitle(QtText(LinguaText(61591, 1)));
    QWidget* fenster = parentWidget() != nullptr && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
    m_pSicht->SetRahmen(fenster);
    m_pSicht->m_fnLayoutHint = [this](std::uint32_t hint) { OnLayoutHint(hint); };
    fenster->resize(CFensterWerteInPerioden::kStandardBreite, CFensterWerteInPerioden::kStandardHoehe);
    return true;
}

bool CChildFrameWerteInPerioden::BefehlAusfuehren(int id)
{
    if (m_pSicht != nullptr && m_pSicht->BefehlAusfuehren(id)) return true;
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameWerteInPerioden::BefehlFrei(int id) const
{
    if (m_pSicht != nullptr) {
        if (const std::optional<bool> frei = m_pSicht->BefehlFrei(id)) return frei;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

char WerteInPeriodenArt()
{
    IFensterDienste* dienste = GetFensterDienste();
    const auto* rahmen = dienste != nullptr ? qobject_cast<CChildFrame*>(dienste->GetAktivesKind()) : nullptr;
    if (rahmen == nullptr || rahmen->GetFrameWord() != 1) return 'U';
    const CFenster* fenster = rahmen->GetFenster();
    if (fenster == nullptr || fenster->m_nTyp == FensterTyp("nU")) return 'U';
    const char art = fenster->m_cArt;
    return art == 'K' || art == 'L' || art == 'R' || art == 'U' ? art : 'L';
}

void WerteInPeriodenFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kWpRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameWerteInPerioden(doc, vorlage);
    });
    SetFensterOeffner(FensterTyp("WP"), [](CStatischesFenster& fenster, int /*argument*/) {
        EinzelFensterZeigen<CChildFrameWerteInPerioden>(fenster, WerteInPeriodenVorlage());
    });
    weg.Registrieren(kWpStammBefehl, [](int) { TheWerteInPeriodenFenster().OpenArt(WerteInPeriodenArt(), 0); });
    weg.Registrieren(kWpUntBefehl, [](int) { TheWerteInPeriodenFenster().OpenArt('U', 0); });
}
