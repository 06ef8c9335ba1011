#pragma once
// CValuesUiModul: the value reports of the catalogue that print with the
// plain print choice (values/ui/wertekatalog.h).

#include "base/modul.h"

class CValuesUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "values/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
