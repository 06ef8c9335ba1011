#pragma once
// The texts of toolbar buttons: each command that can stand on a toolbar
// has a text of the text table, shown as the button's tip and in the
// customisation of the toolbar.

#include <optional>
#include <string>

struct CTextNummer {
    int nr = 0;
    int zeile = 1;
};

// The text number of the command's button text; none for a command that has
// no button text.
[[nodiscard]] std::optional<CTextNummer> ButtonTextNummer(int befehl);
