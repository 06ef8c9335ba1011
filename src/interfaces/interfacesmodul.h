#pragma once
// CInterfacesModul: the search of the window groups the formats belong to.

#include "base/modul.h"

class CInterfacesModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces"; }
    void Anmelden(CDienstRegister& dienste) override;
};
