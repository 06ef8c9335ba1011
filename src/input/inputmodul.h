#pragma once
// CInputModul: the descriptors of the master-data and lesson input windows.

#include <cstdint>
#include <vector>

#include "base/modul.h"

class CInputModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "input"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    // The type codes of the descriptors this module put in.
    std::vector<std::uint16_t> m_Eingesetzt;
};

// Puts the input windows' descriptors in without the module (a caller that
// reads data files without the core modules, as the tests' main).
void InputDeskriptorenEinsetzen();
