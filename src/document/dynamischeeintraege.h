#pragma once
// The dynamic items of the menus (the masks with the menu option, the
// timetable formats): the folders that own them register where their
// entries come from, and the menu asks whenever a popup opens.

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The entries of a range of dynamic items: command id and text, in list
// order.
using DynamischeEintraegeFn = std::function<std::vector<std::pair<int, std::string>>(int von, int bis)>;
// Registers the source of the dynamic items (empty: none).
void SetDynamischeEintraege(DynamischeEintraegeFn quelle);
// Registers the source of one range of dynamic items (empty: none); it
// answers for that range instead of the general source.
void SetDynamischeEintraege(int von, int bis, DynamischeEintraegeFn quelle);
// The entries of the range from its own source, else from the general one;
// none without a source.
[[nodiscard]] std::vector<std::pair<int, std::string>> DynamischeEintraege(int von, int bis);
