#pragma once
// COtherModul: the SchoolTalk export of the grid print (with a main window only).

#include "base/modul.h"

class COtherModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/other"; }
    void Anmelden(CDienstRegister& dienste) override;
};
