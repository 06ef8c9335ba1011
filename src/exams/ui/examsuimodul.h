#pragma once
// CExamsUiModul: the exam windows: the exam planning, the exam matrix and
// the conflict list, with their frame classes, openers and commands.

#include "base/modul.h"

class CExamsUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "exams/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
