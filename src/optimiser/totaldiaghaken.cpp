#include "optimiser/totaldiaghaken.h"

#include <utility>

#include "optimiser/optkontext.h"

namespace {

// The diagnosis registered with the evaluation of one optimiser context.
struct CTotalDiagAnmeldung {
    ITotalDiagHaken* m_pHaken = nullptr;
};

}  // namespace

ITotalDiagHaken* SetTotalDiagHaken(ITotalDiagHaken* haken)
{
    return std::exchange(TheOptKontext().Teil<CTotalDiagAnmeldung>().m_pHaken, haken);
}

ITotalDiagHaken* TotalDiagAufzeichnung()
{
    // Asked at every rule the evaluation applies: the registration is made
    // empty on first use, so the answer is always found at once.
    ITotalDiagHaken* haken = TheOptKontext().Teil<CTotalDiagAnmeldung>().m_pHaken;
    return haken != nullptr && haken->Aufzeichnen() ? haken : nullptr;
}
