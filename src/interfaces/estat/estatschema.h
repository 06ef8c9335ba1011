#pragma once
// The two fixed forms in which the E-Stat exchange knows its tables: the
// schema (the columns each exported table has, in the order they are
// written, numbers 1 to 22) and the column catalogue (the fixed numbers by
// which the columns of a loaded table are read, whatever their order in
// the file). Both are data in code.

#include <string_view>

#include "interfaces/estat/xmlspalte.h"

// Appends new definitions of the schema's columns, in order; nothing for a
// number outside 1 to 22.
void GetEStatSchema(int schema, CXmlSpalten& spalten);

// The table name of a schema number; empty outside 1 to 22.
[[nodiscard]] std::string_view EStatSchemaTabelle(int schema);

// The catalogue number of the column whose name equals `name` exactly
// (its place in its group, from 0); -1 for a name the catalogue lacks.
[[nodiscard]] int EStatKatalogNummer(std::string_view name);

// The catalogue's groups: the shared prefix and the names in order.
struct CEStatKatalogGruppe {
    std::string_view prefix;
    const std::string_view* namen;
    int anzahl;
};
[[nodiscard]] int EStatKatalogGruppen();
[[nodiscard]] const CEStatKatalogGruppe& EStatKatalogGruppe(int index);
