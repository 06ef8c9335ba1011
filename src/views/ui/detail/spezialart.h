#pragma once
// The description of one specialised frame, shared by the frame's sources.

#include <optional>
#include <string_view>
#include <vector>

#include "document/vorlagen.h"

// What makes one of the frames.
struct SSpezialArt {
    std::string_view klasse;
    std::optional<EVorlage> vorlage;       // none: the frame makes its own
    std::optional<EVorlage> vorlageLight;  // the Light variant
    int titelNr;                           // 0: no title set
    int titelZeile;
    int leiste;                            // 0: none
    std::vector<int> immerOhne;            // buttons always removed
    std::vector<int> lightOhne;            // buttons removed in Light mode
    std::vector<std::string_view> panes;   // stacked unless `spalten`
    bool spalten = false;
    bool einzeln = true;                   // a second open brings the first back
};
