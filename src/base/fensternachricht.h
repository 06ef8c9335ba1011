#pragma once
// A private window message to every window of the application. The lower
// folders name the message by its number, as the program's windows know it
// (0x8006 the update message with a hint as lParam, ...); the interface
// registers the walk over its windows while the main window lives. Without
// one there is no window and every message returns 0.

#include <cstdint>
#include <functional>

using NachrichtAnAlleFn = std::function<std::intptr_t(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)>;

// Registers the walk (empty: none); returns the one registered before.
NachrichtAnAlleFn SetNachrichtAnAlle(NachrichtAnAlleFn fn);
// Sends the message to the main window and every window under it; returns
// the answer of the walk (0 without windows).
std::intptr_t NachrichtAnAlle(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
