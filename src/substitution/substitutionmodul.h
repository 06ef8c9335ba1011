#pragma once
// CSubstitutionModul: the substitution file, the exam and calendar services, the substitution services and counter, the school-year hook and the substitutions' reload after a read (after the timetables').

#include "base/modul.h"

class CSubstitutionModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "substitution"; }
    // Its reload after a read wraps the timetables'.
    [[nodiscard]] std::vector<std::string_view> Braucht() const override { return {"timetable"}; }
    void Anmelden(CDienstRegister& dienste) override;
};
