#pragma once
// Cell addresses of a worksheet ("A5", "N12") and the sheet's bounds.

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kExcelMaxZeile = 1048576;
inline constexpr int kExcelMaxSpalte = 16384;

// A cell by column (1 = A) and row (1 = the first).
struct SZellOrt {
    int spalte = 0;
    int zeile = 0;
    friend bool operator==(const SZellOrt&, const SZellOrt&) = default;
};

// A rectangle of cells from its first to its last cell.
struct SZellBereich {
    SZellOrt erste;
    SZellOrt letzte;
};

// The address of a cell from its column letter and row ("%c%d").
std::string ZellAdresse(char spalte, int zeile);
// The address of a cell ("AB12").
std::string ZellAdresse(SZellOrt ort);
// The cell of an address such as "AB12" or "$AB$12"; none when the text is
// no address or lies outside the sheet.
std::optional<SZellOrt> ZellOrtLesen(std::string_view adresse);
// The column number of a column letter ('A' is 1); 0 for no letter.
int SpaltenNummer(char spalte);
// True when the cell lies within the sheet's bounds.
bool ImBlatt(SZellOrt ort);
