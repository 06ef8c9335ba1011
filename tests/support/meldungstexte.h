#pragma once
// The texts of the boxes the run's recording sink has seen, in order.

#include <string>
#include <vector>

#include "support/testenv.h"

inline std::vector<std::string> MeldungsTexte()
{
    std::vector<std::string> texte;
    for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
    return texte;
}
