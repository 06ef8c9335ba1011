#pragma once
// Lookups of aliases by name and by element set, in the current period.

#include <string>
#include <string_view>
#include <vector>

class CAlias;
class CElement;

// FindAliasByName options.
inline constexpr int kAliasSucheAnlegen = 0x01;      // undelete a deleted match, create a missing alias
inline constexpr int kAliasSucheMehrere = 0x02;      // skip single-element aliases
inline constexpr int kAliasSucheKlassenDazu = 0x04;  // kind K: add the classes of the text to a found alias

// The first alias of the kind with the name (exact); deleted ones count
// only with option 1, which also undeletes them. Without a match, option 1
// creates the alias and fills its set from the element text.
CAlias* FindAliasByName(char art, std::string_view name, std::string_view elementText, int optionen);
// The alias of the kind whose set is exactly one element with that short
// name; null when none.
CAlias* FindAliasOfElementName(char art, std::string_view name);
// The element of the single-element alias of the kind with that alias
// name; null when none.
CElement* FindElementByAliasName(char art, std::string_view name);
// The alias of the kind whose set equals the given set: the first one whose
// name contains the pattern (any when the pattern is empty), else the last
// match; its name goes to `name`. Without a match option 1 creates one
// with `name` and a copy of the set.
CAlias* FindAliasForSet(char art, const std::vector<CElement*>& menge, std::string& name, int optionen,
                        std::string_view muster);
// The name of the element's single-element alias in the current period;
// empty when it has none.
std::string GetAliasNameEl(CElement* element, int optionen);
