#pragma once
// The reading-error message: errors found while the data file is read or
// while element names are resolved are shown one by one in a plain box that
// names the record being read. At most 20 such boxes are shown in a run.

// DatenFehlerMeldung flags.
inline constexpr int kDatenFehlerElement = 0x01;  // name the element being read
inline constexpr int kDatenFehlerDetail = 0x02;   // append the read state's detail text

void DatenFehlerMeldung(int textNr, int flags);
