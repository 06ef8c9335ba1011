#pragma once
// CViewsModul: the mask file, the mask services and the LUX values.

#include "base/modul.h"

class CViewsModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "views"; }
    void Anmelden(CDienstRegister& dienste) override;
};
