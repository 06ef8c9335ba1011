#pragma once
// The columns several element kinds share in the DIF/ASCII text files, and
// the readers and writers of the kinds' own records (difelement_<kind>.cpp),
// which the table of difelement.cpp chooses.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/flagbits.h"
#include "interfaces/difdatei.h"

class CAbt;
class CElement;
class CFa;
class CGang;
class CKla;
class CRaum;

namespace elementdif {

// The record's start: a new line with short and long name.
void WriteAnfang(IDifDatei& datei, const CElement& element);
// The columns every kind with a file of its own reads: the flag letters
// (column `flagSpalte`, 0 none), the factor text (column `faktorSpalte`, 0
// none) and the long name.
void ReadGemeinsam(IDifDatei& datei, CElement& element, int flagSpalte, int faktorSpalte);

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

// The kinds' records: "KVU006.TXT" subjects, "KVU003.TXT" classes (students
// the same), "KVU005.TXT" rooms, "KVU007.TXT" departments, and the break
// supervisions of "KVU009.TXT" (written only).
void WriteDifFa(const CFa& fa, IDifDatei& datei);
void ReadDifFa(CFa& fa, IDifDatei& datei);
void WriteDifKla(const CKla& kla, IDifDatei& datei);
void ReadDifKla(CKla& kla, IDifDatei& datei);
void WriteDifRaum(const CRaum& raum, IDifDatei& datei);
void ReadDifRaum(CRaum& raum, IDifDatei& datei);
void WriteDifAbt(const CAbt& abt, IDifDatei& datei);
void ReadDifAbt(CAbt& abt, IDifDatei& datei);
void WriteDifGang(const CGang& gang, IDifDatei& datei);
