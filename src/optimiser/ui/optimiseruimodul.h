#pragma once
// COptimiserUiModul: the optimisation's control dialog, which a start of
// the optimisation shows first, and the command of the team optimisation.

#include "base/ui/dialogmodul.h"

class COptimiserUiModul final : public CDialogModul {
public:
    using CDialogModul::CDialogModul;

    [[nodiscard]] std::string_view Name() const override { return "optimiser/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
