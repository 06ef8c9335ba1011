#include "input/ui/werteinperiodenrahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include "document/befehlsweg.h"
#include "document/ui/childframe.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_werteinperioden.h"
#include "document/fenstertypen.h"
#include "input/inputbefehle.h"
#include "input/ui/werteinperiodengrid.h"
#include "model/fensterdienste.h"

namespace {


}  // namespace

CChildFrameWerteInPerioden::CChildFrameWerteInPerioden(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage)
{
}

CChildFrameWerteInPerioden::~CChildFrameWerteInPerioden() = default;

bool CChildFrameWerteInPerioden::OnCreateClient()
{
    auto sicht = std::make_unique<CWerteInPeriodenGrid>(TheWerteInPeriodenFenster().m_cArt);
    m_pSicht = PaneSetzen(std::move(sicht));
    if (m_pSicht == nullptr) return false;
    setWindowTitle(QtText(LinguaText(61591, 1)));
    QWidget* fenster = parentWidget() != nullptr && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
    m_pSicht->SetRahmen(fenster);
    m_pSicht->m_fnLayoutHint = [this](std::uint32_t hint) { OnLayoutHint(hint); };
    fenster->resize(CFensterWerteInPerioden::kStandardBreite, CFensterWerteInPerioden::kStandardHoehe);
    return true;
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
    EinzelRahmenAnmelden<CChildFrameWerteInPerioden>("WP");
    weg.Registrieren(befehl::kWpStammBefehl, [](int) { TheWerteInPeriodenFenster().OpenArt(WerteInPeriodenArt(), 0); });
    weg.Registrieren(befehl::kWpUntBefehl, [](int) { TheWerteInPeriodenFenster().OpenArt('U', 0); });
}
