#pragma once
// The texts of toolbar buttons: each command that can stand on a toolbar
// has a text of the text table, shown as the button's tip and in the
// customisation of the toolbar.

#include <optional>
#include <string>
#include <string_view>

struct CTextNummer {
    int nr = 0;
    int zeile = 1;
};

// The text number of the command's button text; none for a command that has
// no button text.
[[nodiscard]] std::optional<CTextNummer> ButtonTextNummer(int befehl);

// The tip of a command whose button has no text of the text table: the
// command's own short text. Empty for every other command.
[[nodiscard]] std::string_view ButtonTipp(int befehl);
