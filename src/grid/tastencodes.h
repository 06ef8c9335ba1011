#pragma once
// The key codes and shift states the grid's events carry are the Windows
// virtual-key codes the program's handlers test (8 backspace, 13 return,
// 27 escape, 46 delete, 48.. digits, 65.. letters, 96.. keypad digits,
// 112.. function keys). These tables translate Qt's key numbers into them
// and back; Qt's numbers are given as plain constants so that the tables
// need no Qt header.

#include <cstdint>

// The virtual-key code of a Qt key; `ziffernblock` when the key came from
// the numeric keypad. Letters, digits and the keys of the US layout map to
// their codes; any other printable character maps to 0xDF, keys without a
// code to 0.
std::uint16_t WindowsTaste(int qtTaste, bool ziffernblock = false);

// The Qt key of a virtual-key code (the first that maps to it); 0 when none.
int QtTaste(std::uint16_t windowsTaste);

// The shift state of an event: 1 shift, 2 control, 4 alt.
short WindowsUmschalt(bool umschalt, bool strg, bool alt);

// Qt's modifier bits, as Qt::KeyboardModifiers holds them, to a shift state.
short WindowsUmschaltAusQt(unsigned qtModifier);

// Qt's mouse button bits (left 1, right 2, middle 4) to an event's button.
short WindowsMausTaste(unsigned qtTasten);
