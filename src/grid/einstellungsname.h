#pragma once
// The rules for the name of a grid view setting: the name becomes part of
// settings keys, so only letters, digits, the umlauts Ä Ö Ü ä ö ü, "_" and
// "-" are allowed, and every character is checked (not only the last one
// typed). Keys of the settings file are compared without regard to case,
// so a name that differs from a stored one only in case is that one.

#include <string>
#include <string_view>
#include <vector>

[[nodiscard]] bool EinstellungsZeichenErlaubt(char32_t zeichen);
// The name without the characters that are not allowed; `entfernt` tells
// whether any was taken out.
[[nodiscard]] std::string EinstellungsNameBereinigen(std::string_view name, bool& entfernt);
// Equal names when case is ignored (ASCII letters and the umlauts).
[[nodiscard]] bool EinstellungsNameGleich(std::string_view a, std::string_view b);
// The index of the first name equal to `name` by that rule; -1 for none.
[[nodiscard]] int EinstellungsNameSuchen(const std::vector<std::string>& namen, std::string_view name);
