#pragma once
// CGermanyModul: the special exports of the KVU interface.

#include "base/modul.h"

class CGermanyModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/germany"; }
    void Anmelden(CDienstRegister& dienste) override;
};
