#include "values/leglaettung.h"

#include <algorithm>

#include "model/schule.h"


namespace {

// The smoothing records of the current school.
struct CLeGlaettungen {
    std::vector<std::unique_ptr<CLeGlaettung>> liste;
};

}  // namespace

std::vector<std::unique_ptr<CLeGlaettung>>& TheLeGlaettungen() { return TheSchule().Teil<CLeGlaettungen>().liste; }

CLeGlaettung* FindLeGlaettung(std::string_view le, int option)
{
    auto& liste = TheLeGlaettungen();
    const auto it = std::find_if(liste.begin(), liste.end(), [le](const auto& g) { return g->m_strLe == le; });
    if (it != liste.end()) return it->get();
    if ((option & kGlaettungNurSuchen) != 0) return nullptr;
    liste.push_back(std::make_unique<CLeGlaettung>());
    liste.back()->m_strLe = std::string(le);
    return liste.back().get();
}
