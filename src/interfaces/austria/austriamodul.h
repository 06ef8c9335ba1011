#pragma once
// CAustriaModul: the records of the Austrian interfaces' commands.

#include "base/modul.h"

class CAustriaModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/austria"; }
    void Anmelden(CDienstRegister& dienste) override;
};
