#pragma once
// CGewichtungFenster: the descriptor of the weighting window of the
// optimisation goals, one for the program (the static descriptor "Gw",
// record letter 'G'); the optimiser's module puts it among the static
// descriptors. A fresh descriptor places the window at 100/100 with
// the size 550 x 390; a stored window record replaces that.

#include "document/fenster_statisch.h"

class CGewichtungFenster : public CStatischesFenster {
public:
    static constexpr int kStandardX = 100;
    static constexpr int kStandardY = 100;
    static constexpr int kStandardBreite = 550;
    static constexpr int kStandardHoehe = 390;

    CGewichtungFenster() : CStatischesFenster("Gw", 'G', Saetze::Haupt)
    {
        m_nX = kStandardX;
        m_nY = kStandardY;
        m_nBreite = kStandardBreite;
        m_nHoehe = kStandardHoehe;
        GrundstellungMerken();
    }
};

// Puts the descriptor in the place of the plain "Gw" descriptor among the
// static descriptors (once).
void GewichtungDeskriptorEinsetzen();
// The descriptor; null before GewichtungDeskriptorEinsetzen.
CGewichtungFenster* GetGewichtungFenster();
// The program's weighting descriptor (std::bad_cast before
// GewichtungDeskriptorEinsetzen).
CGewichtungFenster& TheGewichtungFenster();
