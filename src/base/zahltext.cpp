#include "base/zahltext.h"

#include <algorithm>
#include <cstdint>

#include "base/textformat.h"
#include "base/utf8.h"
#include "base/zellwert.h"

std::string NumberWithGroups(int n)
{
    std::string gruppen;
    while (n > 999) {
        gruppen.insert(0, FormatText(" %.3d", n % 1000));
        n /= 1000;
    }
    return FormatText("%d", n) + gruppen;
}

std::string TenthsText(int n)
{
    if (n % 10 == 0) return FormatText("%d", n / 10);
    const int zehntel = n % 10 < 0 ? -(n % 10) : n % 10;
    std::string text = NumberWithGroups(n / 10) + FormatText(".%.1d", zehntel);
    // Between -1 and 0 the whole part is a plain 0 that has lost the sign.
    if (n < 0 && n > -10) text.insert(text.begin(), '-');
    return text;
}

std::string TenthsTextFixed(int n)
{
    if (n == 0) return "0.0";
    const std::int64_t betrag = n < 0 ? -std::int64_t{n} : n;
    return FormatText("%s%lld.%lld", n < 0 ? "-" : "", static_cast<long long>(betrag / 10),
                      static_cast<long long>(betrag % 10));
}

std::string HalvesText(int einheiten, int haelften)
{
    if (haelften <= 1) return FormatText("%d", einheiten) + (haelften == 1 ? ".5" : "");
    return FormatText("%d", einheiten + 1 + (haelften - 2) / 2) + (haelften % 2 == 1 ? ".5" : "");
}

void HalvesPairText(CZellWert& zelle, int a, bool aHalb, bool leer, int b, bool bHalb)
{
    if (leer) {
        zelle.m_strText.clear();
        return;
    }
    const auto teil = [](int wert, bool halb) {
        if (!halb) return FormatText("%d", wert);
        return FormatText("%d.5", (wert == 0 ? 1 : wert) - 1);
    };
    zelle.m_strText = teil(a, aHalb) + "," + teil(b, bHalb);
}

std::string FixedDecimalText(int n, int k)
{
    k = std::clamp(k, 0, 9);
    int teiler = 1;
    for (int i = 0; i < k; ++i) teiler *= 10;
    return NumberWithGroups(n / teiler) + "," + ZeroPadText(n % teiler, k);
}

std::string ZeroPadText(int n, int breite)
{
    const auto laenge = static_cast<std::size_t>(std::max(breite, 0));
    std::string text = FormatText("%d", n);
    if (text.size() < laenge) text.insert(0, laenge - text.size(), '0');
    text.resize(laenge);
    return text;
}

void CellPairText(CZellWert& zelle, std::uint8_t a, std::uint8_t b, bool leer)
{
    zelle.m_strText = leer ? std::string() : FormatText("%d,%d", a, b);
}

void CellCharText(CZellWert& zelle, char32_t c, bool leer)
{
    zelle.m_strText.clear();
    if (!leer && c != 0) AppendUtf8(zelle.m_strText, c);
}
