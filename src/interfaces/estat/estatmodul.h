#pragma once
// CEStatModul: the school services of the statistics export and the record
// of its sheet's command.

#include "base/modul.h"

class CEStatModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/estat"; }
    void Anmelden(CDienstRegister& dienste) override;
};
