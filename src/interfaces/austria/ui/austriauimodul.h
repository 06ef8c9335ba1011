#pragma once
// CAustriaUiModul: the Austrian extra-duty and salary windows (command
// 30124) with their opener.

#include "base/modul.h"

class CAustriaUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/austria/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
