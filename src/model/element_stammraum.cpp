// A changed home room of an element carried into its lessons.

#include <memory>

#include "model/element.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"

void CElement::UpdateStammraum(const CRaum* alt, int optionen)
{
    if (std::string_view("FKLR").find(m_cArt) == std::string_view::npos) return;
    CUntListe* liste = GetUntListe();
    if (liste == nullptr) return;
    auto* neu = dynamic_cast<CRaum*>(m_pRaum);
    for (const std::unique_ptr<CUnt>& unt : liste->Unterrichte()) {
        if (unt->IsGeloescht() || !unt->HasElement(this, 0)) continue;
        unt->ReplaceStammraum(neu, alt, this, optionen);
    }
}
