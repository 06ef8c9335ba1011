#pragma once
// What the journey still finds and knows to wait for a part of the program
// not built yet, by window and kind of finding. A test whose findings are
// all listed here is skipped with them; a listed finding no longer found
// fails its test, so that the row goes when the part comes. A fault that is
// mended gets no row: its check fails instead.

#include <array>
#include <string_view>

#include "journey/pruefungen.h"

struct SBekannt {
    std::string_view fenster;  // the window's name (rundgang.h)
    std::string_view art;      // befund::k...
    std::string_view wartet;   // the part of the program it waits for
};

// clang-format off
inline constexpr std::array<SBekannt, 0> kBekannt{};
// clang-format on
