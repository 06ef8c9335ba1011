#include "document/untvglmatrix.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/programm.h"

namespace {

struct CUntVergleichHaken {
    using Typ = std::shared_ptr<IUntVergleich>;
};

// The escape character of a field: it cannot be typed into a name.
constexpr char kUvFlucht = '\x1F';
constexpr std::size_t kUvOptionenFelder = 14;

// The fields of a text in which every field is followed by "#"; nothing
// when the last field has no "#" after it.
bool UvFelder(std::string_view text, std::vector<std::string_view>& felder)
{
    felder.clear();
    if (text.empty()) return true;
    if (text.back() != '#') return false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t ende = text.find('#', start);
        felder.push_back(text.substr(start, ende - start));
        start = ende + 1;
    }
    return true;
}

bool UvZahl(std::string_view feld, std::int64_t& wert)
{
    if (feld.empty()) return false;
    const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
    return fehler == std::errc() && ende == feld.data() + feld.size();
}

// A count at `pos` that leaves room for `breite` fields per entry.
bool UvAnzahl(const std::vector<std::string_view>& felder, std::size_t pos, std::size_t breite, std::size_t& anzahl)
{
    std::int64_t wert = 0;
    if (pos >= felder.size() || !UvZahl(felder[pos], wert) || wert < 0) return false;
    const std::size_t rest = felder.size() - pos - 1;
    if (static_cast<std::uint64_t>(wert) > rest / std::max<std::size_t>(breite, 1)) return false;
    anzahl = static_cast<std::size_t>(wert);
    return true;
}

bool UvZahlen(const std::vector<std::string_view>& felder, std::size_t von, std::size_t anzahl)
{
    std::int64_t wert = 0;
    for (std::size_t i = von; i < von + anzahl; ++i)
        if (i >= felder.size() || !UvZahl(felder[i], wert)) return false;
    return true;
}

// One entry's kind: one printable letter.
bool UvArt(std::string_view feld) { return feld.size() == 1 && feld[0] > ' ' && feld[0] < 0x7F; }

}  // namespace

void SetUntVergleich(std::shared_ptr<IUntVergleich> vergleich) { TheDienste().Wert<CUntVergleichHaken>() = std::move(vergleich); }

IUntVergleich* GetUntVergleich() { return TheDienste().Wert<CUntVergleichHaken>().get(); }

std::string UntVglFeld(std::string_view text)
{
    std::string feld;
    feld.reserve(text.size() + 1);
    for (const char c : text) {
        if (c == '#') {
            feld += kUvFlucht;
            feld += '1';
        } else if (c == kUvFlucht) {
            feld += kUvFlucht;
            feld += '0';
        } else {
            feld += c;
        }
    }
    feld += '#';
    return feld;
}

std::string UntVglFeldLesen(std::string_view text, int n)
{
    std::vector<std::string_view> felder;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t ende = std::min(text.find('#', start), text.size());
        felder.push_back(text.substr(start, ende - start));
        start = ende + 1;
    }
    if (n < 1 || static_cast<std::size_t>(n) > felder.size()) return {};
    const std::string_view roh = felder[static_cast<std::size_t>(n) - 1];
    std::string feld;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] == kUvFlucht && i + 1 < roh.size()) {
            feld += roh[++i] == '1' ? '#' : kUvFlucht;
        } else {
            feld += roh[i];
        }
    }
    return feld;
}

bool UntVglOptionenGueltig(std::string_view text)
{
    std::vector<std::string_view> felder;
    if (!UvFelder(text, felder) || felder.size() != kUvOptionenFelder) return false;
    std::string arten;
    for (std::size_t i = 0; i < 3; ++i) {
        if (felder[i].size() != 1 || std::string_view("KLF").find(felder[i][0]) == std::string_view::npos) return false;
        if (arten.find(felder[i][0]) != std::string::npos) return false;
        arten += felder[i][0];
    }
    return UvZahlen(felder, 3, kUvOptionenFelder - 3);
}

bool UntVglKoepfeGueltig(std::string_view text)
{
    std::vector<std::string_view> felder;
    if (!UvFelder(text, felder) || felder.empty()) return false;
    std::size_t pos = 0;
    for (int seite = 0; seite < 2; ++seite) {
        std::size_t anzahl = 0;
        if (!UvAnzahl(felder, pos, 4, anzahl)) return false;
        ++pos;
        for (std::size_t i = 0; i < anzahl; ++i, pos += 4) {
            std::int64_t index = 0;
            if (!UvArt(felder[pos + 1]) || !UvZahl(felder[pos + 2], index) || index < 0) return false;
        }
    }
    return pos == felder.size();
}

bool UntVglZelleGueltig(std::string_view text)
{
    std::vector<std::string_view> felder;
    if (!UvFelder(text, felder)) return false;
    if (felder.empty()) return true;
    // Hours, value, text count, parts, then the element texts.
    if (!UvZahlen(felder, 0, 4)) return false;
    std::size_t anzahl = 0;
    if (!UvAnzahl(felder, 4, 1, anzahl)) return false;
    std::size_t pos = 5 + anzahl + 1;  // the texts and the joined text
    if (!UvAnzahl(felder, pos, 1, anzahl) || !UvZahlen(felder, pos + 1, anzahl)) return false;
    pos += 1 + anzahl;
    if (!UvAnzahl(felder, pos, 1, anzahl)) return false;
    return pos + 1 + anzahl == felder.size();
}
