#pragma once
// CAustriaUiModul: the Austrian extra-duty and salary windows (command
// befehl::kMdlAbrechnung) with their opener, and the menu commands of the Austrian
// interfaces' sheets: SchueSta, PDAK, Janos, Zeus, UPIS/RAP and the external
// teachers' MDL export.

#include "base/modul.h"

class CAustriaUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/austria/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
