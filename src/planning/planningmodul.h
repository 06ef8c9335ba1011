#pragma once
// CPlanningModul: the diagnosis window's descriptor, the optimiser's reader of old-format lines, the model's automatic messages and the planning services.

#include "base/modul.h"

class CPlanningModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "planning"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    bool m_bDiagnoseEingesetzt = false;
};
