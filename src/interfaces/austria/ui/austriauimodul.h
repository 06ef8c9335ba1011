#pragma once
// CAustriaUiModul: the menu commands of the Austrian interfaces' sheets:
// SchueSta, PDAK, Janos, Zeus, UPIS/RAP and the external teachers' MDL
// export.

#include "base/ui/dialogmodul.h"

class CAustriaUiModul final : public CDialogModul {
public:
    using CDialogModul::CDialogModul;

    [[nodiscard]] std::string_view Name() const override { return "interfaces/austria/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
