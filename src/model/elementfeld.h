#pragma once
// Fields of data-file records that are taken from an element: the element
// and lesson record writers place the linked element's name, the element's
// texts, factor and colours with PutElementFeld, so that every record stores
// them alike.

#include <string>
#include <string_view>

class CAsciZeilen;
class CElement;

// PutElementFeld flags: the first bit set chooses the element's text.
inline constexpr int kElFeldName = 0x01;         // short name as a name field; nothing when deleted
inline constexpr int kElFeldLangname = 0x02;     // long name, quoted
inline constexpr int kElFeldText = 0x04;         // further text, quoted
inline constexpr int kElFeldFaktor = 0x08;       // value-factor text, ',' written as '.'
inline constexpr int kElFeldVordergrund = 0x10;  // text colour, only with own colours
inline constexpr int kElFeldHintergrund = 0x20;  // background colour, only with own colours

// Writes one field of output line `index` at the column and returns the
// column behind it (as PutFeld). Without an element the field is empty.
// When the flags choose no text of the element (or the element has none of
// that kind), `text` and `number` are written with the flag word as it is:
// kPutText with a text of the caller's, kPutLeer for an empty field.
int PutElementFeld(CAsciZeilen& zeilen, const CElement* element, int index, int column, int flags,
                   std::string_view text = {}, int number = 0);

// A short name as the data file stores names: white space removed at both
// ends, ',' ';' '~' turned into ':'.
std::string NameFeldText(std::string_view name);

// The text of a fixed-width character field: control characters (a NUL
// among them) turned into blanks, trimmed on both sides.
std::string FixedCharsText(const char* zeichen, int width);

// Normalises the element's own short name as a name field; an element whose
// name is then empty is marked deleted. True when the element is (still)
// to be written.
bool NormalizeKurzname(CElement& element);
