#pragma once
// Small helpers of the element sub-record readers: a line padded to its
// record length (the writer drops trailing blanks, so missing columns read
// as blank), the comma-separated fields from a column on, and setting or
// clearing the not-given bits of a field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixfeld.h"
#include "base/flagbits.h"

namespace satzspalten {

// The line, padded with blanks to at least `laenge` characters.
inline std::string Aufgefuellt(std::string_view line, std::size_t laenge)
{
    std::string satz(line);
    if (satz.size() < laenge) satz.resize(laenge, ' ');
    return satz;
}

// The part of the line from column `spalte` on (where the fields start);
// empty for a shorter line.
inline std::string_view FelderAb(std::string_view line, std::size_t spalte)
{
    return line.size() > spalte ? std::string_view(line.data() + spalte, line.size() - spalte) : std::string_view();
}

// The "hhmm" field of four columns at `spalte` into a signed 16-bit number
// of minutes (the default when blank); true when blank.
inline bool LeseZeit(const std::string& zeile, int spalte, std::int16_t& wert, int standard)
{
    std::uint16_t minuten = 0;
    const bool leer = ParseFixedTime(minuten, zeile.data() + spalte, 4, standard) != 0;
    wert = static_cast<std::int16_t>(minuten);
    return leer;
}

}  // namespace satzspalten
