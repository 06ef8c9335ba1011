#pragma once
// CGermanyUiModul: the diagnosis window of the Brandenburg export and the
// menu commands of the German interfaces.

#include "base/modul.h"

class CGermanyUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/germany/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
