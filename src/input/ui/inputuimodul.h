#pragma once
// CInputUiModul: the menu command of the subject bottlenecks' dialog.

#include "base/modul.h"

class CInputUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "input/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
