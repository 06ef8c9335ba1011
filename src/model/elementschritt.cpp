// Stepping through an element's own list.

#include "model/elementschritt.h"

#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

namespace {

bool Passt(const CElement& element, int filter)
{
    if ((filter & kSchrittOhneIgnorierte) != 0 && element.IsIgnoriert()) return false;
    if ((filter & kSchrittOhneGeloeschte) != 0 && element.IsGeloescht()) return false;
    if ((filter & kSchrittNurMarkierte) != 0 && (element.m_nFlags1 & CElement::kMarkiert) == 0) return false;
    return true;
}

}  // namespace

CElement* FindNaechstesElement(CElement* element, int schritt, int filter)
{
    if (element == nullptr) return nullptr;
    const CElListe* liste = TheDaten().GetListe(element->m_cArt);
    if (liste == nullptr) return element;
    const int anzahl = liste->GetSize();
    int position = liste->IndexOf(element);
    int richtung = schritt < 0 ? -1 : 1;
    int rest = schritt < 0 ? -schritt : schritt;
    if (schritt == kSchrittErstes) {
        // From the start: the first element that passes.
        position = -1;
        rest = 1;
    } else if (schritt >= kSchrittLetztes) {
        position = anzahl;
        richtung = -1;
        rest = 1;
    } else if (position < 0) {
        return element;
    }
    CElement* ergebnis = element;
    for (int i = position + richtung; rest > 0 && i >= 0 && i < anzahl; i += richtung) {
        CElement* kandidat = liste->GetAt(i);
        if (kandidat == nullptr || !Passt(*kandidat, filter)) continue;
        ergebnis = kandidat;
        --rest;
    }
    return ergebnis;
}
