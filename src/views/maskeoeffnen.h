#pragma once
// Opening masks: the program-wide entry of the menu commands and the
// opener of a mask window, which the shell registers (without one no
// window opens).

#include <cstdint>
#include <functional>

class CMask0;

// Opens the window of the mask definition; false when none could be made.
using MaskenFensterOeffner = std::function<bool(CMask0& maske)>;
void SetMaskenFensterOeffner(MaskenFensterOeffner oeffner);
bool MaskenFensterOeffnen(CMask0& maske);

// The mask of the kind and type code (1 stands for master data): the
// default mask, made when there is none; its window is opened or, when
// open, activated. Returns the mask or null.
CMask0* MaskeOeffnen(char art, std::uint32_t typ);
