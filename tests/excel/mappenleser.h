#pragma once
// A written workbook read back for the tests: the cells of its first sheet
// (xl/worksheets/sheet1.xml of our templates) with their values, formulas
// and the frame, fill and number format of their styles.

#include "excel/common/excelpaket.h"

#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CMappenLeser {
public:
    explicit CMappenLeser(const std::filesystem::path& pfad);

    [[nodiscard]] bool Da(std::string_view adresse) const;
    // The cell's type attribute ("" for a number), its text (a string's
    // text, else the stored value) and formula.
    [[nodiscard]] std::string Typ(std::string_view adresse) const;
    [[nodiscard]] std::string Text(std::string_view adresse) const;
    [[nodiscard]] std::optional<double> Zahl(std::string_view adresse) const;
    [[nodiscard]] std::string Formel(std::string_view adresse) const;
    // The thin sides of the cell's frame, as "LRTB" with '-' for a side without.
    [[nodiscard]] std::string Rahmen(std::string_view adresse) const;
    // The palette index of a solid fill (0 for none).
    [[nodiscard]] int FarbIndex(std::string_view adresse) const;
    [[nodiscard]] int ZahlFormat(std::string_view adresse) const;
    // Every cell of a row that holds a value or a formula, as addresses.
    [[nodiscard]] std::vector<std::string> ZellenMitWert(int zeile) const;

    [[nodiscard]] const CExcelPaket& Paket() const { return m_Paket; }
    [[nodiscard]] const pugi::xml_document& Mappe() const { return m_Mappe; }
    [[nodiscard]] const pugi::xml_document& Blatt() const { return m_Blatt; }
    [[nodiscard]] const pugi::xml_document& Stile() const { return m_Stile; }

private:
    [[nodiscard]] pugi::xml_node Zelle(std::string_view adresse) const;
    [[nodiscard]] pugi::xml_node Xf(std::string_view adresse) const;

    CExcelPaket m_Paket;
    pugi::xml_document m_Mappe;
    pugi::xml_document m_Blatt;
    pugi::xml_document m_Stile;
    std::vector<std::string> m_Texte;
};

// Checks that a written workbook has the parts of its template, each with
// the template's bytes except the parts in `beruehrt`.
void TeileWieVorlage(const std::filesystem::path& vorlage, const std::filesystem::path& mappe,
                     const std::vector<std::string>& beruehrt);

// The package of a workbook with one part's text changed (the first `alt`
// replaced by `neu`), written to `ziel`.
void VorlageAendern(const std::filesystem::path& vorlage, const std::filesystem::path& ziel, std::string_view teil,
                    std::string_view alt, std::string_view neu);
