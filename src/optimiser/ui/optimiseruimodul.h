#pragma once
// COptimiserUiModul: the optimiser's windows: the optimised plans with the
// status of a run, and the weighting of the optimisation goals, with their
// frame classes and openers; the optimisation's control dialog, which a
// start of the optimisation shows first, and the commands of the team
// optimisation, the weighting, the optimised plans and the ten stored plans.

#include "base/modul.h"

class COptimiserUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "optimiser/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
