#pragma once
// The pieces every record of the old data file is built from: a record of
// 30 columns and the column encodings of its fields.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/werteinstellungen.h"

class CAsciZeilen;
class CDatum;
class CElement;
class CZeitwunschArray;

namespace altsatz {

inline constexpr int kAltBreite = 30;

// The header line "D1": the columns of the value calculation's switches
// (only school days, without subject factor, annual values) and their bits.
struct CAltWertSchalter {
    int spalte;
    std::uint8_t bit;
};
inline constexpr std::array<CAltWertSchalter, 3> kAltWertSchalter{{{27, WertEinstellungen::kNurSchultage},
                                                                     {28, WertEinstellungen::kOhneFachFaktor},
                                                                     {29, WertEinstellungen::kJahreswerte}}};

// The writer state of one export: the description last written per kind.
struct CAltSchreibStand {
    std::array<std::string, 128> m_aBeschreibung;
};
CAltSchreibStand& AltStand();

// A new record: 30 blanks with the type in columns 0-1. Returns its index.
int StartAltRecord(CAsciZeilen& zeilen, std::string_view typ);
// Records written only when they hold data: a last line whose columns 2-29
// are blank is taken back.
void EmitAltRecord(CAsciZeilen& zeilen, int zeile);
// T(n): the text's first n characters at the column.
void AltTextToRecord(CAsciZeilen& zeilen, int zeile, std::string_view text, int spalte, int breite);
// The last n decimal digits of a non-negative number.
std::string AltZiffern(int zahl, int breite);
// NL(n): left-aligned, blank for 0.
void AltZahlLinks(CAsciZeilen& zeilen, int zeile, int zahl, int spalte, int breite);
// NZ(n): leading zeros, blank for 0.
void AltZahlNullen(CAsciZeilen& zeilen, int zeile, int zahl, int spalte, int breite);
// D4: mmdd; blank without a date.
void AltDatum4(CAsciZeilen& zeilen, int zeile, const CDatum& datum, int spalte);
// One character, when it is above the blank.
void AltZeichen(CAsciZeilen& zeilen, int zeile, char zeichen, int spalte);
// Up to 5 characters of a short name; empty for no element.
std::string AltShortName(const CElement* element);
// The first five flag letters at the column.
void AltFlagLetters(const CElement& element, CAsciZeilen& zeilen, int zeile, int spalte);
// F: the colour code of a pair of own colours; a blank for none.
char AltFarbCode(bool eigene, std::uint32_t vordergrund, std::uint32_t hintergrund);
// The pair of colours of a code; false for a code not in the table.
bool AltFarbeAusCode(char code, std::uint32_t& vordergrund, std::uint32_t& hintergrund);
// FT: the element's factor text into columns 25-29.
void AltFaktorText(const CElement& element, CAsciZeilen& zeilen, int zeile);
// V5: a value text of up to 5 characters at the column.
void AltWertText(std::string_view text, CAsciZeilen& zeilen, int zeile, int spalte);
// "x0=": the description of the next main record of the kind, when it
// differs from the one written last for the kind (a kind starts with none).
void WriteAltBeschreibung(char art, const CElement* beschreibung, CAsciZeilen& zeilen);
// "TX" with the text's first 28 characters; nothing for an empty text.
void WriteAltText(CAsciZeilen& zeilen, std::string_view text);
// "Z1" range groups of the time requests. A corridor's values are counts.
void WriteAltZeitwuensche(CAsciZeilen& zeilen, const CZeitwunschArray& werte, bool gang);

}  // namespace altsatz
