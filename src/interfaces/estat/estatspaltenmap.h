#pragma once
// The column map of an E-Stat import: for every schema column of the table
// being read, in schema order, the position of the document's `column`
// element of that name (-1 when the document lacks it). The interface
// object builds it before it reads the rows and reads cells through it.

#include <string_view>

#include "interfaces/estat/xmlspalte.h"

namespace pugi {
class xml_document;
}  // namespace pugi

// Error codes of the map (kept in the interface object's error field).
inline constexpr int kEStatMapKeineWurzel = -2001;
inline constexpr int kEStatMapKeineSpalten = -2002;
inline constexpr int kEStatMapLaenge = -2003;

// Replaces `map` by one definition per schema column. 0; 1 when the table
// has no columns (`fehler` -2002 without a column definition, 0 for an
// empty one); -1 without a root element (`fehler` -2001).
int EStatMapSpalten(const pugi::xml_document& dokument, std::string_view tabelle, const CXmlSpalten& schema,
                    CXmlSpalten& map, int& fehler);
