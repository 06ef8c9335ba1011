#pragma once
// CModelModul: the model's sources of the school year, weekday names, active time grid and periods.

#include "base/modul.h"

class CModelModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "model"; }
    void Anmelden(CDienstRegister& dienste) override;
};
