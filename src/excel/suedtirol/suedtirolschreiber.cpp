#include "excel/suedtirol/suedtirolschreiber.h"

#include "excel/common/excelexporte.h"
#include "excel/common/zelltext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The row's kinds.
enum ESuedtirolArt : std::int32_t { kGruppe = 0, kPerson = 1, kUnterTitel = 2, kDetail = 3 };

// The palette index of a group heading's colour.
constexpr int kGruppenFarbe = 33;

// A value as "%6.2f" gives it: a number of two decimals; what is no number
// stays the text "%6.2f" writes.
CZellWert SuedtirolWert(double wert)
{
    if (!std::isfinite(wert)) {
        std::string text = std::isnan(wert) ? "nan" : "inf";
        if (std::signbit(wert)) text.insert(text.begin(), '-');
        return std::string(6 - text.size(), ' ') + text;
    }
    std::array<char, 512> puffer{};
    const auto geschrieben =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed, 2);
    double gerundet = 0;
    std::from_chars(puffer.data(), geschrieben.ptr, gerundet);
    return gerundet;
}

std::string SuedtirolText(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

CSuedtirolSchreiber::CSuedtirolSchreiber(const std::filesystem::path& pfad, std::string_view text, int jahr)
    : m_Mappe(pfad)
{
    const std::int64_t j = jahr;
    m_Mappe.SetCellValue('A', 1, m_Mappe.GetCellText('A', 1) + std::to_string(j) + "/" + std::to_string(j + 1));
    m_Mappe.SetCellValue('A', 2, m_Mappe.GetCellText('A', 2) + std::string(text));
    m_nZeile = 5;
}

void CSuedtirolSchreiber::WriteRow(const SExcelZeile& zeile)
{
    const int r = m_nZeile;
    // The frame around the row and the lines between its cells together:
    // every cell from A to Q framed on its four sides.
    m_Mappe.SetBordersLineStyle(m_Mappe.GetCellRange('A', r, 'Q', r));
    switch (zeile.nArt) {
    case kGruppe:
        m_Mappe.SetCellValue('A', r, SuedtirolText(zeile.pszText));
        m_Mappe.SetRangeColorIndex('A', r, 'Q', r, kGruppenFarbe);
        m_nGruppenZeile = r;
        m_nZeile = r + 2;
        break;
    case kPerson:
        // The person's first detail line goes into the same row.
        m_Mappe.SetCellValue('B', r, zeile.cBuchstabe != '\0'
                                         ? Cp1252Zeichen(static_cast<unsigned char>(zeile.cBuchstabe))
                                         : std::string());
        m_Mappe.SetCellValue('D', r, SuedtirolText(zeile.pszText));
        m_Mappe.SetCellValue('N', r, SuedtirolWert(zeile.dWert));
        break;
    case kUnterTitel:
        m_strMerkText = SuedtirolText(zeile.pszText);
        break;
    case kDetail:
        m_Mappe.SetCellValue('I', r, SuedtirolText(zeile.pszText));
        m_Mappe.SetCellValue('J', r, SuedtirolWert(zeile.dWert));
        m_Mappe.SetCellValue('H', r, m_strMerkText);
        m_nZeile = r + 1;
        if (zeile.nSumme != 0) {
            // The group's sum, from the row under its heading to the row under this one.
            const int s = m_nGruppenZeile;
            const int bis = r + 1;
            (void)m_Mappe.GetCellRange('N', s + 1, 'N', bis);
            m_Mappe.SetFormula('N', s, "SUM(N" + std::to_string(s + 1) + ":N" + std::to_string(bis) + ")");
            m_nZeile = bis + 2;
        }
        break;
    default:
        break;
    }
}

void CSuedtirolSchreiber::Speichern()
{
    m_Mappe.Save();
}
