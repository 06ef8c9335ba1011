#pragma once
// CCoursesModul: the course windows' descriptors, the course planning and the course data services.

#include <cstdint>
#include <vector>

#include "base/modul.h"

class CCoursesModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "courses"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    // The type codes of the descriptors this module put in.
    std::vector<std::uint16_t> m_Eingesetzt;
};

// Puts the six course windows' descriptors in place of the plain ones, each
// unless it stands there already; the module does so when it loads.
void KursFensterEinsetzen();
