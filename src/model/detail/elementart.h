#pragma once
// The entries of the element kinds' tables (model/elementdatei.cpp,
// interfaces/elementsatz.cpp, interfaces/difelement.cpp): a kind's writer or
// reader taken only when the element is of the kind's class, so that the
// table can hold them side by side.

class CElement;

namespace elementart {

// `Ziel` and `Quelle` are the types the kind's function takes (a reference
// to a record or file, or a line by value).
template <class T, class Ziel, void (*Schreiben)(const T&, Ziel)>
bool Schreibe(const CElement& element, Ziel ziel)
{
    const auto* art = dynamic_cast<const T*>(&element);
    if (art == nullptr) return false;
    Schreiben(*art, ziel);
    return true;
}

template <class T, class Quelle, void (*Lesen)(T&, Quelle)>
bool Lies(CElement& element, Quelle quelle)
{
    auto* art = dynamic_cast<T*>(&element);
    if (art == nullptr) return false;
    Lesen(*art, quelle);
    return true;
}

}  // namespace elementart
