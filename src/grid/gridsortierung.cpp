// Sorting the data rows by the columns of the selection.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "grid/gridkern.h"

namespace {

// The number a text holds in full (blanks around it allowed), if any.
std::optional<double> Zahl(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::string kopie(text);
    std::replace(kopie.begin(), kopie.end(), ',', '.');
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(kopie.data(), kopie.data() + kopie.size(), wert);
    if (fehler != std::errc() || ende != kopie.data() + kopie.size())
        return std::nullopt;
    return wert;
}

int VergleicheOhneFall(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int Vergleiche(double a, double b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Compares two texts by the sort code's rule; negative, 0 or positive.
int Vergleiche(int code, std::string_view a, std::string_view b)
{
    switch (code) {
    case grid::kSortZahlAuf:
    case grid::kSortZahlAb:
        return Vergleiche(Zahl(a).value_or(0), Zahl(b).value_or(0));
    case grid::kSortTextOhneFallAuf:
    case grid::kSortTextOhneFallAb:
        return VergleicheOhneFall(a, b);
    case grid::kSortTextAuf:
    case grid::kSortTextAb:
        return a.compare(b);
    default: {
        // numbers as numbers and before texts; texts ignoring case
        const auto x = Zahl(a);
        const auto y = Zahl(b);
        if (x && y)
            return Vergleiche(*x, *y);
        if (x || y)
            return x ? -1 : 1;
        return VergleicheOhneFall(a, b);
    }
    }
}

bool Absteigend(int code)
{
    return code == grid::kSortAb || code == grid::kSortZahlAb || code == grid::kSortTextOhneFallAb ||
           code == grid::kSortTextAb;
}

}  // namespace

// Sorts the selected rows, or every data row when the selection is one row.
void CGridKern::SetSort(int code)
{
    const CGridBereich b = Auswahl();
    if (b.nZeile1 == b.nZeile2)
        Sortieren(code, b.nSpalte1, b.nSpalte2);
    else
        Sortieren(code, b.nSpalte1, b.nSpalte2, b.nZeile1, b.nZeile2);
}

// Sorts rows zeile1 .. zeile2 (-1: the data rows), stably, by the texts of
// columns spalte1 .. spalte2 (the first column decides first). Codes
// outside 1 .. 10 leave the order.
void CGridKern::Sortieren(int code, int spalte1, int spalte2, int zeile1, int zeile2)
{
    if (zeile1 < 0)
        zeile1 = m_nFesteZeilen;
    if (zeile2 < 0)
        zeile2 = GetRows() - 1;
    zeile1 = std::max(zeile1, 0);
    zeile2 = std::min(zeile2, GetRows() - 1);
    if (code < grid::kSortAuf || code > grid::kSortSpalte || zeile1 >= zeile2)
        return;
    spalte1 = std::max(spalte1, 0);
    spalte2 = std::min(spalte2, GetCols() - 1);
    const bool ab = Absteigend(code);
    const EigenerVergleich* eigen =
        code == grid::kSortEigen && m_fnEigenerVergleich ? &m_fnEigenerVergleich : nullptr;
    const auto vor = [code, ab, spalte1, spalte2, eigen](const CGridZeile& x, const CGridZeile& y) {
        for (int s = spalte1; s <= spalte2; ++s) {
            const std::string& a = x.zellen[static_cast<std::size_t>(s)].strText;
            const std::string& b = y.zellen[static_cast<std::size_t>(s)].strText;
            const int v = eigen != nullptr ? (*eigen)(s, a, b) : Vergleiche(code, a, b);
            if (v != 0)
                return ab ? v > 0 : v < 0;
        }
        return false;
    };
    std::stable_sort(m_Zeilen.begin() + zeile1, m_Zeilen.begin() + zeile2 + 1, vor);
    Melden(Aenderung::Struktur);
}
