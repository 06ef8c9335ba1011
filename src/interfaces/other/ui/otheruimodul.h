#pragma once
// COtherUiModul: the IRL master list dialog.

#include "base/modul.h"

class COtherUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/other/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
