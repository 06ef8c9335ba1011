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

// What a cell receives: a text or a number.
using CZellWert = std::variant<std::string, double>;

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
    // Writes a value into one cell; the cell keeps its format.
    void SetCellValue(char spalte, int zeile, const CZellWert& wert);
    // The range between two cells; a last column or row of -1 is the first.
    // Throws when the range does not lie within the sheet.
    [[nodiscard]] SZellBereich GetCellRange(char ersteSpalte, int ersteZeile, char letzteSpalte = -1,
                                            int letzteZeile = -1) const;
    // A formula (written without its leading "=") for one cell.
    void SetFormula(char spalte, int zeile, std::string_view formel);
    // Thin lines in the automatic colour on every side of every cell of the
    // range (the frame around the range and the lines inside it in one).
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
