#pragma once
// The cells of a worksheet part: found by their address, made where they are
// missing (rows and cells kept in ascending order), read as text and written
// as text, number or formula. A cell of a shared formula or inside an array
// formula is not overwritten: that would break the formula for its other
// cells.

#include "excel/common/zelladresse.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CArbeitsblatt {
public:
    // `blatt` is the worksheet part, `gemeinsameTexte` the workbook's shared
    // strings. Throws CExcelFehler when rows or cells are out of order.
    CArbeitsblatt(pugi::xml_document& blatt, std::vector<std::string> gemeinsameTexte,
                  const std::filesystem::path& pfad);

    // The cell's value as text; empty for an empty or missing cell.
    [[nodiscard]] std::string Text(SZellOrt ort) const;
    void TextSetzen(SZellOrt ort, std::string_view text);
    void ZahlSetzen(SZellOrt ort, double zahl);
    void FormelSetzen(SZellOrt ort, std::string_view formel);
    // The cell's style (an index into the workbook's cell formats).
    [[nodiscard]] int Stil(SZellOrt ort) const;
    void StilSetzen(SZellOrt ort, int stil);
    // The sheet's dimension set to the cells it holds.
    void AbmessungAktualisieren();

private:
    [[nodiscard]] pugi::xml_node ZelleFalls(SZellOrt ort) const;
    pugi::xml_node Zelle(SZellOrt ort);
    // The cell to receive a new value, emptied; throws CExcelFehler for a cell
    // of a shared or array formula.
    pugi::xml_node WertZelle(SZellOrt ort);
    pugi::xml_node Zeile(int nummer);
    [[nodiscard]] int SpaltenStil(int spalte) const;
    void IndexAufbauen();

    pugi::xml_document& m_Blatt;
    pugi::xml_node m_Daten;                   // sheetData
    std::map<int, pugi::xml_node> m_Zeilen;  // row elements by number
    std::vector<std::pair<SZellBereich, std::string>> m_Matrixformeln;  // the array formulas' ranges
    std::vector<std::string> m_GemeinsameTexte;
    std::filesystem::path m_Pfad;
};

// The value of a cell of the given type as the workbook's shared strings and
// the cell's own elements give it.
std::string ZellWertText(pugi::xml_node zelle, const std::vector<std::string>& gemeinsameTexte);
// The text of a string item (shared string or inline string): its text
// elements and runs, the escapes decoded.
std::string StringElementText(pugi::xml_node element);
