#pragma once
// The display text of a set of elements, as the class lists of the lesson
// views show it. The settings object holds no aliases yet, so no alias name
// stands for a set: this stands in for the element-set text of the aliases
// until they are held, with the same options.

#include <string>
#include <vector>

class CElement;

namespace elementetext {

inline constexpr int kNurAlias = 0x08;       // only an alias name; empty without one
inline constexpr int kOhneAlias = 0x20;      // no alias name
inline constexpr int kGruppiert = 0x80;      // classes: sorted and grouped ("5abc6ab")
inline constexpr int kLangname = 0x100000;   // the long names

// The elements' texts joined by ", " in the given order, deleted ones left
// out; classes with kGruppiert grouped by their common beginnings.
std::string Text(char art, const std::vector<CElement*>& elemente, int optionen);

}  // namespace elementetext
