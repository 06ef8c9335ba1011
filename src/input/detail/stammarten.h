#pragma once
// The rules of each master-data kind by column number, shared by the field
// store and the value lists: where a plain column keeps its value (one
// record for storing and showing), the columns with a store rule of their
// own, and the texts of the columns that are no plain field.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/detail/stammzugriff.h"

class CElement;

namespace stammarten {

struct CArtRegeln {
    int nSpalten = 0;  // with the marker column
    // The plain field of a column; monostate for none.
    stammzugriff::CZugriff (*zugriff)(CElement& element, int spalte) = nullptr;
    // A column with a store rule of its own; false when it has none.
    bool (*setzen)(CElement& element, const std::string& text, int spalte) = nullptr;
    // The text of a column that is no plain field.
    std::string (*text)(CElement& element, int spalte) = nullptr;
    // The columns shown only in minute mode.
    std::span<const int> nurMinuten;
};

// The rules of a kind letter; null for kinds without them.
const CArtRegeln* Regeln(char art);

const CArtRegeln& KlaRegeln();
const CArtRegeln& LeRegeln();
const CArtRegeln& RaRegeln();
const CArtRegeln& FaRegeln();
const CArtRegeln& StudentRegeln();
const CArtRegeln& NameRegeln();
const CArtRegeln& BeschreibungRegeln();
const CArtRegeln& AbsenzGrundRegeln();

// ---- shared pieces of the kinds ----

// The field the mask keeps under the field id (texts, flags, characters,
// numbers, pairs, dates, decimals, subject minutes); monostate for none.
stammzugriff::CZugriff AusMaske(CElement& element, int feldId);
// A flag of the element's first flag byte.
stammzugriff::CZugriff ElementFlag(CElement& element, std::uint8_t bit);
// The columns classes, teachers and subjects number alike: 2 long name,
// 4 text, 6 marked, 7 fixed, 8 ignored, 9 not printed, 10 statistics.
stammzugriff::CZugriff GemeinsamerZugriff(CElement& element, int spalte);
// Columns 3 (the room) and 5 (the description) of classes, teachers, rooms
// and subjects; false for the other columns.
bool RaumBeschreibungSetzen(CElement& element, const std::string& text, int spalte);
// Their texts, and column 1 the short name; empty for the other columns.
std::string GemeinsamerText(const CElement& element, int spalte);
// The short name of a referenced element; empty for none.
std::string RefText(const CElement* element);
// The element named in a reference column, looked up and created on
// request (FindOrCreateStammElement), the document then marked modified.
CElement* RefSetzen(char art, const std::string& text);
// The name of the element's alias (all periods of the element's own).
std::string AliasText(const CElement& element);
// The alias column: renames, creates or deletes the element's alias.
void AliasSetzen(CElement& element, const std::string& text, int periode);
// The factor column: the first nine characters, then the factor computed.
void FaktorSetzen(CElement& element, const std::string& text);
// The flag letters of the set flags: pairs of (text number * 100 + line,
// set), each letter from its heading line.
struct CKennzeichen {
    int nText = 0;
    bool bGesetzt = false;
};
std::string KennzeichenText(std::span<const CKennzeichen> kennzeichen);
// The letters of the element flags in their order m, i, X, N (`mitIgnoriert`
// false: no i) and, for classes and teachers, H, M, Y.
std::vector<CKennzeichen> GrundKennzeichen(const CElement& element, bool mitIgnoriert);
// A gender check box: the column's flag, the other one its opposite.
void GeschlechtSetzen(std::uint8_t& byte, std::uint8_t eigenes, std::uint8_t anderes, const std::string& text);
// Copies of the element for more than one period while more than one is in use.
bool HatPeriodenKopien(const CElement& element);

}  // namespace stammarten
