#pragma once
// Resolving a link to another element by the short name read from the data
// file.

#include <string>

#include "model/daten.h"
#include "model/elliste.h"

namespace elementlink {

// When the link is null or points to a deleted element, the element of the
// name in the list of the kind (CElListe::FindByName with the flags) becomes
// the link. True when a link was looked up and found.
template <class T>
bool NachName(T*& link, const std::string& name, char art, int flags)
{
    if (link != nullptr && !link->IsGeloescht()) return false;
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return false;
    link = dynamic_cast<T*>(liste->FindByName(name, flags));
    return link != nullptr;
}

}  // namespace elementlink
