#pragma once
// COptimiserModul: the weighting window's descriptor.

#include "base/modul.h"

class COptimiserModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "optimiser"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    bool m_bGewichtungEingesetzt = false;
};
