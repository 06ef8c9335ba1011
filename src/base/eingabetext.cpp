#include "base/eingabetext.h"
#include "base/zahlen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/fixfeld.h"
#include "base/textrand.h"
#include "base/utf8.h"

namespace {

constexpr std::string_view kDatumsTrennzeichen = ".,-/";
constexpr int kMaxListenTeile = 98;
// Digits read of one group at most, so that the value fits an int.
constexpr int kMaxEingabeZiffern = 9;


std::uint8_t AlsByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Calls f for each part of the text between the separators, stopping early
// when f returns false. An empty text has no parts.
template <class Trenner, class F>
void FuerTeile(std::string_view text, Trenner istTrenner, F f)
{
    if (text.empty()) return;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !istTrenner(text[i])) continue;
        if (!f(text.substr(anfang, i - anfang))) return;
        anfang = i + 1;
    }
}

// One period count of ParseStundenBereich: the whole count, raised by one
// when a decimal part other than zeros marks a half period.
std::uint8_t StundenZahl(std::string_view teil, bool& halb)
{
    const std::size_t punkt = teil.find('.');
    const std::string_view ganz = teil.substr(0, punkt);
    const std::string_view dezimal = punkt == std::string_view::npos ? std::string_view() : teil.substr(punkt + 1);
    halb = dezimal.find_first_of("123456789") != std::string_view::npos;
    return AlsByte(TextToInt(ganz) + (halb ? 1 : 0));
}

}  // namespace

int ParseCellShort(std::string_view text, std::int16_t& out, int minimum, int maximum, int standard)
{
    return ParseFixedShort(text.data(), static_cast<int>(text.size()), out, minimum, maximum, standard);
}

int ParseCellByte(std::string_view text, std::uint8_t& out, int minimum, int maximum, int standard)
{
    return ParseFixedByte(text.data(), static_cast<int>(text.size()), out, minimum, maximum, standard);
}

int DigitGroup(std::string_view text, int n, int breite)
{
    if (n < 1) return -1;
    int gruppe = 1;
    std::size_t i = 0;
    for (; i < text.size() && gruppe < n; ++i) {
        if (!IstZiffer(text[i])) ++gruppe;
    }
    if (gruppe < n) return -1;

    const int grenze = breite > 0 ? std::min(breite, kMaxEingabeZiffern) : kMaxEingabeZiffern;
    int wert = 0;
    int ziffern = 0;
    for (; i < text.size() && IstZiffer(text[i]) && ziffern < grenze; ++i, ++ziffern) {
        wert = wert * 10 + (text[i] - '0');
    }
    if (ziffern == 0) return -1;
    for (; breite > 0 && ziffern < grenze; ++ziffern) wert *= 10;
    return wert;
}

int ParseByteRange(std::string_view text, std::uint8_t& a, std::uint8_t& b, int standardA, int standardB)
{
    text = Getrimmt(text);
    if (text.empty()) {
        a = AlsByte(standardA);
        b = AlsByte(standardB);
        return 1;
    }
    const int erste = std::max(DigitGroup(text, 1), 0);
    const int zweite = std::max(DigitGroup(text, 2), erste);
    a = AlsByte(erste);
    b = AlsByte(zweite);
    return 0;
}

int ParseFixedDecimals(std::string_view text, int& out, int k)
{
    std::string zahl;
    for (const char c : text) {
        if (c != ' ') zahl.push_back(c);
    }
    if (zahl.empty()) return 1;
    k = std::clamp(k, 0, kMaxEingabeZiffern);
    std::int64_t vorzeichen = 1;
    std::string_view rest = zahl;
    if (rest.front() == '-' || rest.front() == '+') {
        if (rest.front() == '-') vorzeichen = -1;
        rest.remove_prefix(1);
    }
    std::int64_t skala = 1;
    for (int i = 0; i < k; ++i) skala *= 10;
    const std::int64_t ganz = std::max(DigitGroup(rest, 1), 0);
    const std::int64_t dezimal = k > 0 ? std::max(DigitGroup(rest, 2, k), 0) : 0;
    const std::int64_t wert = vorzeichen * (ganz * skala + dezimal);
    out = static_cast<int>(
        std::clamp<std::int64_t>(wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return 0;
}

int ParseStundenBereich(std::string_view text, std::uint8_t& minimum, std::uint8_t& maximum, bool& minHalb,
                        bool& maxHalb, int standardMin, int standardMax)
{
    text = Getrimmt(text);
    if (text.empty()) {
        minimum = AlsByte(standardMin);
        maximum = AlsByte(standardMax);
        minHalb = maxHalb = false;
        return 1;
    }
    const std::size_t komma = text.find(',');
    minimum = StundenZahl(Getrimmt(text.substr(0, komma)), minHalb);
    maxHalb = false;
    maximum = komma == std::string_view::npos ? 0 : StundenZahl(Getrimmt(text.substr(komma + 1)), maxHalb);
    // Compared in halves: a count with its half flag is half a period less.
    const auto haelften = [](int zahl, bool halb) { return 2 * zahl - (halb ? 1 : 0); };
    if (haelften(maximum, maxHalb) < haelften(minimum, minHalb)) {
        maximum = minimum;
        maxHalb = minHalb;
    }
    return 0;
}

void ParseRange(std::string_view text, int& a, int& b)
{
    std::size_t trenner = text.find(',');
    if (trenner == std::string_view::npos) trenner = text.find('/');
    if (trenner == std::string_view::npos) trenner = text.find('-');
    if (trenner == std::string_view::npos) {
        a = b = 0;
        return;
    }
    a = TextToInt(text.substr(0, trenner));
    b = TextToInt(text.substr(trenner + 1));
    if (a > b) std::swap(a, b);
}

void ParseRangeByte(std::string_view text, std::uint8_t& a, std::uint8_t& b)
{
    int von = 0;
    int bis = 0;
    ParseRange(text, von, bis);
    a = static_cast<std::uint8_t>(von);
    b = static_cast<std::uint8_t>(bis);
}

bool IsZiffernText(std::string_view text, int feld)
{
    const bool mitDezimalen = feld == kFeldWochenstunden || feld == kFeldMitDezimalen;
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return c == ' ' || IstZiffer(c) || (mitDezimalen && (c == '.' || c == ','));
    });
}

bool IsMostlyUpper(std::string_view text)
{
    const auto gross = std::count_if(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const auto klein = std::count_if(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return gross > klein;
}

int FirstCharOf(std::string_view text, char32_t& out)
{
    if (text.empty()) return 1;
    std::size_t pos = 0;
    out = NextUtf8Zeichen(text, pos);
    return 0;
}

char32_t FirstChar(std::string_view text)
{
    char32_t c = U' ';
    FirstCharOf(text, c);
    return c;
}

std::string TextPart(std::string_view text, int n, char trenner)
{
    const auto istTrenner = [trenner](char c) {
        return trenner == kDatumsTrenner ? kDatumsTrennzeichen.find(c) != std::string_view::npos : c == trenner;
    };
    std::string_view ergebnis;
    int nummer = 0;
    FuerTeile(text, istTrenner, [&](std::string_view teil) {
        if (++nummer < n) return true;
        if (nummer == n) ergebnis = teil;
        return false;
    });
    return std::string(Getrimmt(ergebnis));
}

bool ListHasPart(std::string_view liste, std::string_view item)
{
    bool gefunden = false;
    int anzahl = 0;
    FuerTeile(liste, [](char c) { return c == ','; }, [&](std::string_view teil) {
        gefunden = teil == item;
        return !gefunden && ++anzahl < kMaxListenTeile;
    });
    return gefunden;
}

bool ListContainsAll(std::string_view a, std::string_view b)
{
    bool alle = true;
    FuerTeile(a, [](char c) { return c == ','; }, [&](std::string_view teil) {
        alle = ListHasPart(b, teil);
        return alle;
    });
    return alle;
}

std::string PadText(std::string_view text, int laenge)
{
    std::size_t pos = 0;
    int zeichen = 0;
    while (pos < text.size() && zeichen < laenge) {
        NextUtf8Zeichen(text, pos);
        ++zeichen;
    }
    std::string ergebnis(text.substr(0, pos));
    if (zeichen < laenge) ergebnis.append(static_cast<std::size_t>(laenge - zeichen), ' ');
    return ergebnis;
}
