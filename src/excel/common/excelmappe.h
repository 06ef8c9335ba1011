#pragma once
// The workbook a statistics library fills: the copied template read into
// memory, its first worksheet, the cell operations the libraries use, and
// saving it back in place. Throws CExcelFehler where the workbook cannot be
// read, a cell not be written or the workbook not be saved.

#include "excel/common/zelladresse.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

// A day written as a date.
struct SExcelDatum {
    int tag = 0;
    int monat = 0;
    int jahr = 0;
};

// What a cell receives: a text, a number or a date.
using CZellWert = std::variant<std::string, double, SExcelDatum>;

class CExcelMappe {
public:
    // Opens the workbook at `pfad` and chooses its first worksheet.
    explicit CExcelMappe(const std::filesystem::path& pfad);
    ~CExcelMappe();
    CExcelMappe(CExcelMappe&&) noexcept;
    CExcelMappe& operator=(CExcelMappe&&) noexcept;

    [[nodiscard]] const std::filesystem::path& Pfad() const;

    // The value of a cell as text (an empty cell gives an empty text).
    [[nodiscard]] std::string GetCellText(char spalte, int zeile) const;
    // Writes a value into one cell. A date is stored as the workbook's day
    // number and shown as a date; a date the workbook cannot count (before
    // March 1900, no real day) is written as the text "%02d.%02d.%04d".
    void SetCellValue(char spalte, int zeile, const CZellWert& wert);
    // The range between two cells; a last column or row of -1 is the first.
    // Throws when the range does not lie within the sheet.
    [[nodiscard]] SZellBereich GetCellRange(char ersteSpalte, int ersteZeile, char letzteSpalte = -1,
                                            int letzteZeile = -1) const;
    // A formula (written without its leading "=") for one cell.
    void SetFormula(char spalte, int zeile, std::string_view formel);
    // Thin lines around the range.
    void BorderAround(const SZellBereich& bereich);
    // Thin lines on every side of every cell of the range.
    void SetBordersLineStyle(const SZellBereich& bereich);
    // The range filled with a colour of the workbook's palette (1 to 56).
    void SetRangeColorIndex(char ersteSpalte, int ersteZeile, char letzteSpalte, int letzteZeile, int farbIndex);

    // Writes the workbook to its file. Formulas are computed when the
    // workbook is next opened.
    void Save();

private:
    struct SInnen;
    std::unique_ptr<SInnen> m_Innen;
};
