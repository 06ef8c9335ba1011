#pragma once
// CCalendarUiModul: the year-period planning's diagnosis window and settings
// sheet, the holidays window, the Finnish period planning window and the
// periods dialog (command befehl::kPeriodenBefehl).

#include "base/modul.h"

class CCalendarUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "calendar/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
