#pragma once
// CCoursesUiModul: the course planning's windows: course bands, band matrix,
// course students, the student matrix, course choices, the student-course
// choice, the partial optimisation of bands and the change of course year,
// with their frame classes, openers and commands, and the deletion of
// course choices, the kv-Lekt import of course lessons and the commands
// of the course optimisation and the partial optimisation.

#include "base/modul.h"

class CCoursesUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "courses/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
