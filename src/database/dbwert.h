#pragma once
// The values that travel between a recordset and the database: every column
// is a 32-bit integer (long, int, byte and boolean columns; booleans as 0
// and 1) or a UTF-8 text. Filter conditions compare one column with one such
// value; the value is always bound as a parameter, never written into the
// statement.

#include <cstdint>
#include <string>
#include <variant>

using CDbWert = std::variant<std::int32_t, std::string>;

// NullOderGleich: the column is 0 or the value ("(c = 0 OR c = ?)").
enum class DbVergleich : std::uint8_t { Gleich, Ungleich, Kleiner, KleinerGleich, Groesser, GroesserGleich, NullOderGleich };

struct CDbBedingung {
    std::string spalte;
    DbVergleich vergleich = DbVergleich::Gleich;
    CDbWert wert;
};
