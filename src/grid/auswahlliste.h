#pragma once
// The item lists of combo cells: items separated by "|"; an item
// "#key;text" stores its key in the cell and shows its text, any other item
// is shown as it is and stored up to its first tab (an item of several
// columns, "LAN\tLange", stores its first). "..." alone is a button, not a
// list.

#include <string>
#include <string_view>
#include <vector>

struct CAuswahlEintrag {
    std::string schluessel;  // what the cell stores
    std::string text;        // what the cell and the list show
};

// The items of the list, in order; none for "" and "...".
[[nodiscard]] std::vector<CAuswahlEintrag> AuswahlEintraege(std::string_view liste);
// True when the list has an item with a key ("#...").
[[nodiscard]] bool HatSchluessel(std::string_view liste);
// What a cell holding `wert` shows under the list: the text of the keyed
// item whose key is `wert`, else `wert` itself.
[[nodiscard]] std::string AuswahlAnzeige(std::string_view liste, std::string_view wert);
