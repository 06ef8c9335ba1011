#pragma once
// The minimum-length check of a dialog's text field when the dialog stores
// its fields.

#include <string_view>

// Nothing while the dialog is being filled (`speichern` false). While it
// stores: a text of fewer characters than `minimum` shows text 40047.1
// ("Bitte geben Sie mindestens %d Zeichen ein.") with the minimum, with
// the warning icon, and fails (false): the dialog stays open.
bool DDV_MinChars(bool speichern, std::string_view text, int minimum);
