#pragma once
// CAppUiModul: the main window's frame and view classes, window openers and setting pages.

#include "base/modul.h"

class CAppUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "app/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
