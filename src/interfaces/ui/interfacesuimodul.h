#pragma once
// CInterfacesUiModul: the menu commands of the interface framework's
// windows: the department export, import, appointments and merge, the
// substitution import, the current-lesson export, the generic interface,
// the course data and XML interfaces and the formats file.

#include "base/modul.h"

class CInterfacesUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "interfaces/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
