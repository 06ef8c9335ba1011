#pragma once
// CSettingsModul: the time grid check.

#include "base/modul.h"

class CSettingsModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "settings"; }
    void Anmelden(CDienstRegister& dienste) override;
};
