#include "model/standardlehrer.h"

namespace {
CLe*& StandardLehrer()
{
    static CLe* lehrer = nullptr;
    return lehrer;
}
}  // namespace

CLe* GetStandardLehrer() { return StandardLehrer(); }

void SetStandardLehrer(CLe* lehrer) { StandardLehrer() = lehrer; }
