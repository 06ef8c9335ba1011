#pragma once
// CTimetableUiModul: the timetable formats of the list catalogue, and how the
// timetable views let a closing document go.

#include "base/modul.h"

class CTimetableUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "timetable/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
