// The lessons of an element after its room changed.

#include "views/stammraum.h"

#include "model/daten.h"
#include "model/element.h"
#include "model/eluntiter.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untraumzeile.h"

void SpeicherRaumInUnterrichte(CElement& element, int feldId, bool warLeer, const std::string& alt,
                               const std::string& neu)
{
    const bool heimraum = feldId == 12100 || feldId == 12098;
    if (!heimraum || alt == neu) {
        element.RaumInUnterrichte(0);
        return;
    }
    if (warLeer) {
        element.RaumInUnterrichte(CElement::kRaumZuordnung);
        return;
    }
    CElement* alterRaum = TheDaten().FindElement(alt, "R", 0);
    if (alterRaum == nullptr || element.m_pRaum == nullptr) {
        element.RaumInUnterrichte(0);
        return;
    }
    auto* neuerRaum = static_cast<CRaum*>(element.m_pRaum);
    CElUntIter iter;
    for (CUnt* unt = iter.First(&element); unt != nullptr; unt = iter.Next()) {
        if (unt->IsGeloescht()) continue;  // deleted lessons keep their rooms
        for (CUntRaumZeile& zeile : unt->m_aRaumZeilen) {
            if (zeile.m_pRaum == alterRaum) zeile.m_pRaum = neuerRaum;
            if (zeile.m_pWunschRaum == alterRaum) zeile.m_pWunschRaum = neuerRaum;
        }
    }
}

