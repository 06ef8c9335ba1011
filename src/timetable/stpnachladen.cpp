#include "timetable/stpnachladen.h"

#include <memory>

#include "model/daten.h"
#include "timetable/stdformate.h"
#include "timetable/stpoeffnen.h"

namespace {

std::unique_ptr<CStpNachLaden> g_pStpNachLaden;
INachLadenDienste* g_pStpNachLadenVorher = nullptr;

}  // namespace

void CStpNachLaden::StandardFormateAnlegen()
{
    Weiter().StandardFormateAnlegen();
    TheDaten().CreateStdFormate();
    SwitchStandardFormats(stpoeffnen::kNachLesen);
}

void CStpNachLaden::FormatNutzungenSetzen()
{
    Weiter().FormatNutzungenSetzen();
    ::FormatNutzungenSetzen();
}

void StpDiensteAnmelden()
{
    if (g_pStpNachLaden) return;
    g_pStpNachLaden = std::make_unique<CStpNachLaden>(NachLadenDienste());
    g_pStpNachLadenVorher = SetNachLadenDienste(g_pStpNachLaden.get());
}

void StpDiensteAbmelden()
{
    if (!g_pStpNachLaden) return;
    SetNachLadenDienste(g_pStpNachLadenVorher);
    g_pStpNachLaden.reset();
    g_pStpNachLadenVorher = nullptr;
}
