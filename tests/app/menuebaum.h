#pragma once
// The two main menus and the command rows written out as text, one line per
// entry, for comparing them whole.

#include <string>

// Menu 129 and menu 137 depth first (popups with their text number, title and
// group; items with their own title; separators, recent files and dynamic
// ranges), then every command row with its fields.
[[nodiscard]] std::string MenueBaumText();
