#pragma once
// CFensterDiagnose: the descriptor of the planning diagnosis window, one for
// the program (the static descriptor "Di", record letter 'D', two number
// fields). A fresh descriptor places the window at 100/100 with the size
// 385 x 500 (the panes start 215 and 180 wide, as the view makes them); a
// stored window record replaces that. The planning's module puts it among
// the static descriptors. The diagnosis's own state is the planning's
// (planning/diagfenster.h).

#include "document/fenster_statisch.h"

class CFensterDiagnose : public CStatischesFenster {
public:
    static constexpr int kStandardX = 100;
    static constexpr int kStandardY = 100;
    static constexpr int kStandardBreite = 385;
    static constexpr int kStandardHoehe = 500;

    CFensterDiagnose() : CStatischesFenster("Di", 'D', Saetze::Haupt, {2, 3})
    {
        m_nX = kStandardX;
        m_nY = kStandardY;
        m_nBreite = kStandardBreite;
        m_nHoehe = kStandardHoehe;
        GrundstellungMerken();
    }
};

// Puts the descriptor in the place of the plain "Di" descriptor (once).
void DiagnoseDeskriptorEinsetzen();
// The descriptor; null before DiagnoseDeskriptorEinsetzen.
CFensterDiagnose* GetDiagnoseFenster();
