#pragma once
// The row of the change-list dialog for one recorded change: kind, name or
// key, field, old and new value.

#include <array>
#include <string>

class CAenderung;

using CAenderungsZeile = std::array<std::string, 5>;

// The heading row: "Art", "Name", "Feld", "Alter Wert", "Neuer Wert".
CAenderungsZeile AenderungsKopfzeile();
// An element entry: line 1 of its list's kind text and its short name
// (both empty when the kind has no list); a lower-case kind: its text and
// the key. The field's display name comes from the masks' field table.
CAenderungsZeile AenderungsZeile(const CAenderung& eintrag);
