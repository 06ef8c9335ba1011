#include "app/fenstergruppen.h"

#include "document/fenster.h"
#include "document/fensterliste.h"
#include "document/fenster_statisch.h"

namespace {

CFenster* g_pFensterVorGruppen = nullptr;

}  // namespace

void FensterGruppenOeffnen(CFenster* aktiv)
{
    g_pFensterVorGruppen = aktiv;
    if (aktiv != nullptr) aktiv->m_nFlags |= CFenster::kAktiv;
    for (CStatischesFenster* fenster : GetAlleFenster()) {
        if (fenster != nullptr && fenster->m_nTyp == FensterTyp("Fg")) {
            fenster->Open(0);
            break;
        }
    }
}

CFenster* GetFensterVorGruppen() { return g_pFensterVorGruppen; }

void FensterGruppenGeschlossen(bool nurVergessen)
{
    if (g_pFensterVorGruppen != nullptr && !nurVergessen) g_pFensterVorGruppen->m_nFlags &= static_cast<std::uint8_t>(~CFenster::kAktiv);
    g_pFensterVorGruppen = nullptr;
}
