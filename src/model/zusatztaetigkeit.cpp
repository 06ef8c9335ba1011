#include "model/zusatztaetigkeit.h"

#include <algorithm>

void CZusatzTaetigkeit::CopyArray(std::vector<CZusatzTaetigkeit>& ziel, const std::vector<CZusatzTaetigkeit>& quelle,
                                  std::size_t anzahl)
{
    ziel.assign(quelle.begin(), quelle.begin() + static_cast<std::ptrdiff_t>(std::min(anzahl, quelle.size())));
}
