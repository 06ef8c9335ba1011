#pragma once
// COtherUiModul: the IRL master list dialog, the SchoolTalk export of the grid
// print and the menu commands of the other countries' interfaces and the
// partner libraries.

#include "base/modul.h"

class COtherUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/other/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
