#pragma once
// The toolbar of a mask window: which bar the window type takes and which
// of its buttons the mask's kind and the program's modes remove, and
// whether the form pane above the grid starts collapsed.

#include <cstdint>
#include <vector>

struct SMaskenLeiste {
    int ressource = 0;     // the toolbar layout; 0 none
    std::vector<int> ohne;  // the buttons removed
    bool formZu = false;   // the form pane starts collapsed
};

// The bar of a mask of the kind and type code; `alle` is the all-elements
// option of lesson masks.
SMaskenLeiste MaskenLeiste(char art, std::uint16_t typ, bool alle, bool light, bool infoModus, bool vertretung);
