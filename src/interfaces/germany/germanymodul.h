#pragma once
// CGermanyModul: the special exports of the KVU interface and the records of
// the German interfaces' commands.

#include "base/modul.h"

class CGermanyModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/germany"; }
    void Anmelden(CDienstRegister& dienste) override;
};
