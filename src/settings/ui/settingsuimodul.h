#pragma once
// CSettingsUiModul: the info page of the timetable format sheet, and the
// windows of the time grid and the school data, with the commands that open
// them, the report and substitution settings and the input wizard.

#include "base/modul.h"

class CSettingsUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "settings/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
