#pragma once
// CSettingsUiModul: the info page of the timetable format sheet.

#include "base/modul.h"

class CSettingsUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "settings/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
