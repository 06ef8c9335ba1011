#pragma once
// One month of the Bremen day statistics written into the first worksheet of
// the copied template: the month's name and a text in the heading, then from
// row 9 one row per day of the record sequence.

#include "excel/common/excelmappe.h"

#include <filesystem>
#include <string_view>

struct SExcelTag;

class CBremenSchreiber {
public:
    // Opens the workbook and writes the name of `monat` (1 to 12; none for
    // another value) into H2 and `text` into Q2. Throws CExcelFehler.
    CBremenSchreiber(const std::filesystem::path& pfad, std::string_view text, int monat);

    // Writes one day at the current row and moves to the next row, Sundays
    // and failed writes included. Throws CExcelFehler.
    void WriteDayData(const SExcelTag& tag);
    void Speichern();

    [[nodiscard]] int AktuelleZeile() const { return m_nZeile; }

private:
    CExcelMappe m_Mappe;
    int m_nZeile = 9;
};
