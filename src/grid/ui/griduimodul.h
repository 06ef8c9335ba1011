#pragma once
// CGridUiModul: the print dialogs of the list catalogue's subject-time and exam lists.

#include "base/modul.h"

class CGridUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "grid/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
