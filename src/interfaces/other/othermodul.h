#pragma once
// COtherModul: the records of the commands of the other countries' interfaces
// and the partner libraries.

#include "base/modul.h"

class COtherModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/other"; }
    void Anmelden(CDienstRegister& dienste) override;
};
