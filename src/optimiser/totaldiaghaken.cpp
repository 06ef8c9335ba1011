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
    const CTotalDiagAnmeldung* anmeldung = TheOptKontext().FindeTeil<CTotalDiagAnmeldung>();
    ITotalDiagHaken* haken = anmeldung != nullptr ? anmeldung->m_pHaken : nullptr;
    return haken != nullptr && haken->Aufzeichnen() ? haken : nullptr;
}
