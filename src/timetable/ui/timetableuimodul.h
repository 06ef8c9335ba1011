#pragma once
// CTimetableUiModul: the timetable formats of the list catalogue, how the
// timetable views let a closing document go, and the timetable windows: the
// timetables of the formats, the format settings window and the field
// editors of the format sheet, with the commands that open the timetables
// and delete the timetable.

#include "base/modul.h"

class CTimetableUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "timetable/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
