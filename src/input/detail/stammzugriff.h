#pragma once
// Where one master-data column keeps its value and how it is typed: the
// field store writes a cell's text through it and the value lists read the
// canonical text back through the same record, so both agree column by
// column. Columns with a rule of their own (references, aliases, factors,
// computed texts) are no plain field and stay with their kind's rules.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CDatum;

namespace stammzugriff {

// A check box: on for exactly "x" or "X".
struct Flag {
    std::uint8_t* byte = nullptr;
    std::uint8_t bit = 0;
};
// A whole number of 8 or 16 bits, clamped, with a blank default and its
// not-given bit (none when `leer` is null).
template <class T>
struct Zahl {
    T* wert = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t bit = 0;
    int minimum = 0;
    int maximum = 99;
    int standard = 0;
};
// Two byte numbers, "%d,%d"; a blank text stores 0 and 99.
struct Paar {
    std::uint8_t* a = nullptr;
    std::uint8_t* b = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t bits = 0;
};
// Minutes shown as "h.mm"; a blank text keeps the value.
template <class T>
struct Zeit {
    T* wert = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t bit = 0;
};
// A decimal kept with n implied decimals; a blank text keeps the value.
struct Dezimal {
    std::int32_t* wert = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t bit = 0;
    int stellen = 3;
};
// A date, "%d.%d.%d" of a person (or "%d.%d." with `tagMonat`, a date in
// the school year); `modus` the preset of a blank text (1 school-year
// start, 2 its end, 0 the value kept).
struct Datum {
    CDatum* datum = nullptr;
    std::uint8_t* leer = nullptr;
    std::uint8_t bit = 0;
    int modus = 0;
    bool tagMonat = false;
};
// One code character: the first of a non-empty text; an empty text keeps
// the character, or stores a blank with `leerIstBlank`.
struct Zeichen {
    char* zeichen = nullptr;
    bool leerIstBlank = false;
};
// Comma-separated characters (the statistics codes).
struct Liste {
    std::vector<std::uint8_t>* liste = nullptr;
};

using CZugriff = std::variant<std::monostate, std::string*, Flag, Zahl<std::uint8_t>, Zahl<std::int16_t>, Paar,
                              Zeit<std::int16_t>, Zeit<std::uint16_t>, Dezimal, Datum, Zeichen, Liste>;

// Stores the cell text by the field's conversion; false for no field.
bool Speichern(const CZugriff& zugriff, const std::string& text);
// The canonical text of the field; empty for no field.
[[nodiscard]] std::string Zeigen(const CZugriff& zugriff);
[[nodiscard]] inline bool IstFeld(const CZugriff& zugriff) { return !std::holds_alternative<std::monostate>(zugriff); }

// "x" for a set check box, else empty.
[[nodiscard]] inline std::string Haken(bool an) { return an ? "x" : ""; }
// Exactly "x" or "X".
[[nodiscard]] inline bool IstAn(std::string_view text) { return text == "x" || text == "X"; }

}  // namespace stammzugriff
