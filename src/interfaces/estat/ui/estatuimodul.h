#pragma once
// CEStatUiModul: the statistics export's diagnosis window, load display and
// timetable dialogs, and its sheet's menu command.

#include "base/modul.h"

class CEStatUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/estat/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
