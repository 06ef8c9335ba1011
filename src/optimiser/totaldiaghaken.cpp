#include "optimiser/totaldiaghaken.h"

#include <utility>

#include "optimiser/optkontext.h"

ITotalDiagHaken* SetTotalDiagHaken(ITotalDiagHaken* haken) { return std::exchange(TheOptKontext().DiagHaken(), haken); }

ITotalDiagHaken* TotalDiagAufzeichnung()
{
    ITotalDiagHaken* haken = TheOptKontext().DiagHaken();
    return haken != nullptr && haken->Aufzeichnen() ? haken : nullptr;
}
