#pragma once
// The South Tyrol staffing plan written into the first worksheet of the
// copied template: the school year and school after the template's two
// heading lines, then from row 5 one framed row per record, group headings
// coloured, and each group's sum as a formula in its heading row.

#include "excel/common/excelmappe.h"

#include <filesystem>
#include <string>
#include <string_view>

struct SExcelZeile;

class CSuedtirolSchreiber {
public:
    // Opens the workbook, appends the school year "%d/%d" (jahr, jahr + 1) to
    // A1 and `text` to A2. Throws CExcelFehler.
    CSuedtirolSchreiber(const std::filesystem::path& pfad, std::string_view text, int jahr);

    // Writes one record at the current row. Throws CExcelFehler.
    void WriteRow(const SExcelZeile& zeile);
    void Speichern();

    [[nodiscard]] int AktuelleZeile() const { return m_nZeile; }

private:
    CExcelMappe m_Mappe;
    int m_nZeile = 5;           // the row the next record writes
    int m_nGruppenZeile = 0;    // the row of the last group heading
    std::string m_strMerkText;  // the last sub-heading, shown in column H of the detail lines
};
