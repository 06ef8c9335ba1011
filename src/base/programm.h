#pragma once
// CProgramm: what the whole program shares, whichever school is open: the
// hooks the higher folders register for the lower ones (`Dienste()`, see
// base/dienstregister.h). Everything of one school lives in the school, of
// one window in the window, of one optimiser run in the run.

#include "base/dienstregister.h"

class CProgramm {
public:
    CProgramm() = default;
    CProgramm(const CProgramm&) = delete;
    CProgramm& operator=(const CProgramm&) = delete;

    [[nodiscard]] CDienstRegister& Dienste() { return m_Dienste; }
    [[nodiscard]] const CDienstRegister& Dienste() const { return m_Dienste; }

private:
    CDienstRegister m_Dienste;
};

// The program's one state object.
CProgramm& TheProgramm();

// The registered hooks, short for TheProgramm().Dienste().
inline CDienstRegister& TheDienste() { return TheProgramm().Dienste(); }
