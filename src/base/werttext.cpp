#include "base/werttext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "base/textformat.h"
#include "base/werteinstellungen.h"
#include "base/zahltext.h"
#include "base/zellwert.h"

namespace {

using Gross = __int128;

// Digits beyond this many in one part of a number are ignored, so that no
// typed text can overflow the arithmetic below.
constexpr int kMaxWertZiffern = 15;

Gross Zehnhoch(int n)
{
    Gross p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

int WertAufInt(Gross v)
{
    constexpr Gross lo = std::numeric_limits<int>::min();
    constexpr Gross hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, lo, hi));
}

// One part of a decimal or fraction: its digits as a number and how many of
// them followed the decimal separator.
struct Zahlteil {
    Gross wert = 0;
    int dezimalen = 0;
    int ziffern = 0;
    bool imDezimalteil = false;

    void Ziffer(int d)
    {
        if (ziffern >= kMaxWertZiffern) return;
        ++ziffern;
        wert = wert * 10 + d;
        if (imDezimalteil) ++dezimalen;
    }
};

int Dezimalstellen() { return GetWertEinstellungen().m_nDezimalstellen; }

int BegrenztDurchEinstellung(int k) { return std::min(k, Dezimalstellen()); }

}  // namespace

int ParseFixed5(std::string_view text)
{
    if (text.empty()) return 0;
    Zahlteil zaehler;
    Zahlteil nenner;
    Zahlteil* teil = &zaehler;
    bool bruch = false;
    int vorzeichen = 1;
    for (const char c : text) {
        if (c == '.' || c == ',') {
            teil->imDezimalteil = true;
        } else if (c == '-') {
            vorzeichen = -1;
        } else if (c == '/') {
            bruch = true;
            teil = &nenner;
        } else if (c >= '0' && c <= '9') {
            teil->Ziffer(c - '0');
        }
    }

    if (bruch) {
        Gross z = zaehler.wert;
        Gross n = nenner.wert;
        if (zaehler.dezimalen < nenner.dezimalen) {
            z *= Zehnhoch(nenner.dezimalen - zaehler.dezimalen);
        } else {
            n *= Zehnhoch(zaehler.dezimalen - nenner.dezimalen);
        }
        if (n == 0) n = 1;
        return WertAufInt(z * vorzeichen * 100000 / n);
    }

    if (zaehler.wert == 0) return text.front() == ' ' ? vorzeichen * 100000 : 0;
    Gross v = zaehler.wert;
    if (zaehler.dezimalen <= 5) {
        v *= Zehnhoch(5 - zaehler.dezimalen);
    } else {
        v /= Zehnhoch(zaehler.dezimalen - 5);
    }
    return WertAufInt(v * vorzeichen);
}

std::string FormatFixed5(int value, int k)
{
    k = std::clamp(k, 0, 3);
    static constexpr std::array<int, 4> kRundung{50000, 5000, 500, 50};
    std::int64_t v = value;
    v += v < 0 ? -kRundung[static_cast<std::size_t>(k)] : kRundung[static_cast<std::size_t>(k)];
    const std::int64_t betrag = v < 0 ? -v : v;

    std::string dezimalen;
    if (k == 1) {
        dezimalen = FormatText(".%.1d", static_cast<int>(betrag / 10000 % 10));
    } else if (k == 2) {
        dezimalen = FormatText(".%.2d", static_cast<int>(betrag / 1000 % 100));
    } else if (k == 3) {
        dezimalen = FormatText(".%.3d", static_cast<int>(betrag / 100 % 1000));
    }
    std::string text = NumberWithGroups(static_cast<int>(v / 100000)) + dezimalen;
    // Between -1 and 0 the integer part is a plain 0 that has lost the sign.
    if (v < 0 && v > -100000) text.insert(text.begin(), '-');
    return text;
}

std::string FormatFixed5Text(int value, int k) { return FormatFixed5(value, k); }

std::string FormatWert(int value, int k) { return FormatFixed5(value, BegrenztDurchEinstellung(k)); }

std::string WertText(int value, int k) { return FormatWert(value, k); }

std::string WertTextOrEmpty(int value, bool mitDezimalen)
{
    if (mitDezimalen) return FormatWert(value, Dezimalstellen());
    return FormatText("%d", value / 100000);
}

int DezimalWertZu5(int n)
{
    int d = Dezimalstellen();
    if (d < 0 || d > 3) d = 3;
    return WertAufInt(Gross{n} * Zehnhoch(3 - d) * 100);
}

void DecimalText(CZellWert& zelle, int n, bool leer, int k)
{
    if (leer) {
        zelle.m_strText.clear();
    } else if (k <= 0) {
        zelle.m_strText = FormatText("%d", n);
    } else {
        const double wert = n / static_cast<double>(Zehnhoch(std::min(k, 9)));
        zelle.m_strText = FormatText("%.*f", std::max(BegrenztDurchEinstellung(k), 0), wert);
    }
}

void CellNumberText(CZellWert& zelle, int n, bool leer, int k)
{
    if (leer) {
        zelle.m_strText.clear();
        return;
    }
    k = std::min(BegrenztDurchEinstellung(k), 3);
    if (k <= 0) {
        const bool tausendstel = zelle.m_nArt == CZellWert::kDezimalwert && n >= 1000;
        zelle.m_strText = FormatText("%d", tausendstel ? n / 1000 : n);
    } else {
        zelle.m_strText = FormatText("%.*f", k, n * 0.001);
    }
}
