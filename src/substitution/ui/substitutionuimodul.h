#pragma once
// CSubstitutionUiModul: the diagnosis window of the substitution import and
// the frame of the school-year calendar windows, and the commands of
// substitution planning.

#include "base/modul.h"

class CSubstitutionUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "substitution/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
