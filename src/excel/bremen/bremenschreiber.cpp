#include "excel/bremen/bremenschreiber.h"

#include "excel/common/excelexporte.h"
#include "excel/common/exceltexte.h"
#include "excel/common/zelladresse.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The columns of the day's eleven counts.
constexpr std::array<char, 11> kBremenSpalten = {'C', 'D', 'E', 'F', 'G', 'H', 'J', 'K', 'M', 'O', 'Q'};
// Only the first week's rows get their dates; the template counts on from them.
constexpr int kErsteDatumsZeile = 9;
constexpr int kLetzteDatumsZeile = 14;
constexpr int kSonntag = 7;

// The day's date as a text ("%02d.%02d.%04d").
std::string DatumsText(const SExcelTag& tag)
{
    std::array<char, 48> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "%02d.%02d.%04d", tag.nTag, tag.nMonat, tag.nJahr);
    return puffer.data();
}

}  // namespace

CBremenSchreiber::CBremenSchreiber(const std::filesystem::path& pfad, std::string_view text, int monat)
    : m_Mappe(pfad)
{
    if (monat >= 1 && monat <= 12) m_Mappe.SetCellValue('H', 2, std::string(ExcelText(kExcelTextMonate, monat)));
    m_Mappe.SetCellValue('Q', 2, std::string(text));
    m_nZeile = 9;
}

void CBremenSchreiber::WriteDayData(const SExcelTag& tag)
{
    const int r = m_nZeile;
    // Each day owns its row, whatever happens to its cells (past the sheet's
    // end the row stays, so it cannot run over).
    if (m_nZeile <= kExcelMaxZeile) ++m_nZeile;
    if (tag.nWochentag == kSonntag) return;
    if (r >= kErsteDatumsZeile && r <= kLetzteDatumsZeile) {
        m_Mappe.SetCellValue('B', r, DatumsText(tag));
    }
    for (std::size_t i = 0; i < kBremenSpalten.size(); ++i) {
        // A count is written as a 16-bit number, cut as the workbook's format takes it.
        if (tag.nAnzahl[i] > 0) {
            m_Mappe.SetCellValue(kBremenSpalten[i], r, static_cast<double>(static_cast<std::int16_t>(tag.nAnzahl[i])));
        }
    }
}

void CBremenSchreiber::Speichern()
{
    m_Mappe.Save();
}
