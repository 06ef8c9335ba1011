#pragma once
// The day navigation of the stand-by window: a program-wide day index
// (from 1) drives which day the stand-by grid shows. The first-element and
// last-element commands start again at day 0, the next-element command
// shows the day of the index and moves it on, the previous-element command
// moves it back (never below 1) and shows the day before it. The stand-by
// planning registers the function that shows a day.

#include <functional>

#include "base/elementbefehle.h"

namespace bereitschaft {
inline constexpr int kErster = befehl::kErstesElement;
inline constexpr int kLetzter = befehl::kLetztesElement;
inline constexpr int kNaechster = befehl::kNaechstesElement;
inline constexpr int kVoriger = befehl::kVorherigesElement;
}  // namespace bereitschaft

using BereitschaftTagFn = std::function<void(int tag)>;
// Registers the function that shows a day (empty: none); returns the one
// before.
BereitschaftTagFn SetBereitschaftTagFn(BereitschaftTagFn fn);

// Runs a navigation command; false for another command.
bool BereitschaftNavigieren(int befehl);
// The day index now.
int GetBereitschaftTagIndex();
