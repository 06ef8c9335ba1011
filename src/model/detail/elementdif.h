#pragma once
// The columns several element kinds share in the DIF/ASCII text files.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/flagbits.h"
#include "model/difdatei.h"

class CElement;

namespace elementdif {

// Statistics code i (0 the first) of the element's letters; blank for none.
[[nodiscard]] char Merkmal(const CElement& element, std::size_t i);
// The 9-character factor text up to its first blank.
[[nodiscard]] std::string FaktorText(const CElement& element);
// The element's flag letters.
[[nodiscard]] std::string Buchstaben(const CElement& element);
// The own colours as two integers, both empty without own colours.
void PutFarben(IDifDatei& datei, const CElement& element);
// The name of the element's alias in the current period, empty without.
void PutAlias(IDifDatei& datei, const CElement& element);

// The statistics codes: emptied, then each column's character above blank
// appended in order.
void ReadMerkmale(const IDifDatei& datei, CElement& element, std::initializer_list<int> spalten);
// A text that is not empty names the element's alias (created when there
// is none).
void ReadAlias(const IDifDatei& datei, CElement& element, int spalte);

// A number with its "not given" bit: an empty column keeps value and bit, a
// value clears the bit.
template <class F>
void ReadZahl(const IDifDatei& datei, int spalte, std::uint8_t& ziel, F& flags, std::uint8_t bit)
{
    SetzeBits(flags, bit, datei.GetByte(spalte, ziel, (flags & bit) != 0 ? 1 : 0) != 0);
}
template <class F>
void ReadZahl(const IDifDatei& datei, int spalte, std::int16_t& ziel, F& flags, std::uint8_t bit)
{
    SetzeBits(flags, bit, datei.GetShort(spalte, ziel, (flags & bit) != 0 ? 1 : 0) != 0);
}
// An element of the kind with its own class; null for none or another class.
template <class T>
T* Element(IDifDatei& datei, int spalte, char art)
{
    return dynamic_cast<T*>(datei.GetElement(spalte, art));
}

}  // namespace elementdif
