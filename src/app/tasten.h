#pragma once
// The keys a user holds down while the program starts. On Windows the
// program asks the keyboard; a Linux program cannot before it has a window
// (and not at all under some display servers), so the environment stands
// in: HORIX_KEYS names the held keys, separated by commas or blanks, in any
// case: "shift" (no autoload), "ctrl", "d" (fresh settings) and "r" (force
// the grid registration). Other names are ignored.

#include <string_view>

struct CGehalteneTasten {
    bool shift = false;
    bool strg = false;
    bool d = false;
    bool r = false;

    friend bool operator==(const CGehalteneTasten&, const CGehalteneTasten&) = default;
};

// The keys a list of names such as "shift,r" stands for.
CGehalteneTasten TastenAusText(std::string_view text);

// The keys of this start, from $HORIX_KEYS.
CGehalteneTasten GehalteneTastenBeimStart();

inline constexpr const char* kTastenVariable = "HORIX_KEYS";
