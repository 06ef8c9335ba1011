#pragma once
// CExamsModul: the exam file.

#include "base/modul.h"

class CExamsModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "exams"; }
    void Anmelden(CDienstRegister& dienste) override;
};
