#pragma once
// The classes that carry one alias name, kept in a map by that name (the
// teaching-assignment file's class groups), and the string-keyed map that
// owns its values. The timetable has a CKlassenGruppe of its own, so this
// one lives in the namespace at.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CKla;

namespace at {

class CKlassenGruppe {
public:
    // The name is the map's key; the group does not keep it.
    explicit CKlassenGruppe(std::string_view /*aliasName*/) { m_apKlassen.reserve(2); }

    std::vector<CKla*> m_apKlassen;  // not owned
};

// A string-keyed map that owns its values.
template <class T>
using CObjektMap = std::map<std::string, std::unique_ptr<T>, std::less<>>;

// Stores the value under the key (a value there before is destroyed).
template <class T>
void MapSetAt(CObjektMap<T>& map, std::string_view schluessel, std::unique_ptr<T> wert)
{
    map.insert_or_assign(std::string(schluessel), std::move(wert));
}

// Every class with an own alias name that belongs to this school joins the
// group of that name, made at its first class. The number of groups made.
int KlassenNachAlias(CObjektMap<CKlassenGruppe>& map);

}  // namespace at
