#pragma once
// Every toolbar the program builds written out as text, for comparing them
// whole: each layout's buttons, the main-frame bars in each state that
// changes them, the mask bars of every kind and mode, and the text and tip
// of every button that has one.

#include <string>

[[nodiscard]] std::string LeistenBaumText();
