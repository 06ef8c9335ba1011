#pragma once
// CTimetableModul: the timetable commands' records, the format settings window's descriptor, the timetable format file and the timetables' reload after a read (after the planning's, before the substitution's).

#include "base/modul.h"

class CTimetableModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "timetable"; }
    // Its reload after a read wraps the planning's.
    [[nodiscard]] std::vector<std::string_view> Braucht() const override { return {"planning"}; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    bool m_bStpEinstEingesetzt = false;
};
