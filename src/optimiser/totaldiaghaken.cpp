#include "optimiser/totaldiaghaken.h"

#include <utility>

namespace {

ITotalDiagHaken* g_pTotalDiagHaken = nullptr;

}  // namespace

ITotalDiagHaken* SetTotalDiagHaken(ITotalDiagHaken* haken) { return std::exchange(g_pTotalDiagHaken, haken); }

ITotalDiagHaken* TotalDiagAufzeichnung()
{
    return g_pTotalDiagHaken != nullptr && g_pTotalDiagHaken->Aufzeichnen() ? g_pTotalDiagHaken : nullptr;
}
