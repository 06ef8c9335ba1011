#pragma once
// CEStatSttFach: the copy of a class's curriculum line that the export of
// lessons and class curricula works on, with what the export counts for
// it and the line it was copied from.
//
// The E-Stat values of a line are its statistics letter (the E-Stat kind)
// and its four statistics numbers (input/sttafelzeilen.h). The export's
// provisional row number of a line is its row serial, so that a
// correction of the row id finds the line again.

#include <cstdint>

#include "model/sttfach.h"

struct CEStatSttFach {
    CEStatSttFach(CSttFach& quelle, int reihenfolge)
        : m_Fach(quelle),
          m_pQuelle(&quelle),
          m_nReihenfolge(static_cast<std::uint8_t>(reihenfolge)),
          m_nStunden((quelle.m_nFlags & CSttFach::kWochenMinLeer) != 0 ? 0 : quelle.m_nWochenMin)
    {
    }

    CSttFach m_Fach;
    CSttFach* m_pQuelle = nullptr;
    std::uint8_t m_nReihenfolge = 0;  // among the class's lines with an E-Stat kind, from 0
    std::uint16_t m_nStunden = 0;     // weekly hours; 0 for a line without hours
    std::uint16_t m_nAnzahl = 0;      // class assignments of teaching elements that refer to it
    int m_nSerial = 0;                // row serial; 0 not yet numbered
};
