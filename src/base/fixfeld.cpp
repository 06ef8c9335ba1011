#include "base/fixfeld.h"

#include <algorithm>
#include <cstring>

#include "base/taginfo.h"

namespace {

bool IstLeerzeichen(char c) { return c == ' '; }

// -v without overflow for the lowest int.
int Negiert(int v) { return static_cast<int>(0U - static_cast<unsigned>(v)); }

bool IstFixWeissraum(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view GetrimmtFix(std::string_view text)
{
    while (!text.empty() && IstFixWeissraum(text.front())) text.remove_prefix(1);
    while (!text.empty() && IstFixWeissraum(text.back())) text.remove_suffix(1);
    return text;
}

bool AllesLeer(const char* text, int width)
{
    return std::all_of(text, text + std::max(width, 0), IstLeerzeichen);
}

// The range readers share this: blank gives the default, otherwise the value
// taken in the output's width is limited to [minimum, maximum].
template <class T>
int ParseFixedRange(const char* text, int width, T& out, int minimum, int maximum, int standard)
{
    bool leer = true;
    const int v = ParseFixedInt(text, width, leer);
    if (leer) {
        out = static_cast<T>(standard);
        return 1;
    }
    const int w = static_cast<T>(v);  // keeps the low bits, as the field's output does
    if (w < minimum) {
        out = static_cast<T>(minimum);
    } else if (w > maximum) {
        out = static_cast<T>(maximum);
    } else {
        out = static_cast<T>(w);
    }
    return 0;
}

int MinutenAusFeld(const char* text, int width)
{
    if (width <= 2) return ParseFixedInt(text, width);
    const int stunden = ParseFixedInt(text, width - 2);
    const int minuten = ParseFixedInt(text + width - 2, 2);
    return stunden * 60 + minuten;
}

// Writes the yyyymmdd text of day `tag` into a blank field.
void PutFixedDate(char* dest, int tag, int width)
{
    const CTagInfo info(tag);
    std::string_view ymd = info.m_strYmd;
    if (width == 6) {
        ymd = ymd.substr(std::min<std::size_t>(2, ymd.size()));
    } else if (width == 4) {
        ymd = ymd.substr(std::min<std::size_t>(4, ymd.size()));
    }
    const std::size_t n = std::min(ymd.size(), static_cast<std::size_t>(width));
    std::memcpy(dest, ymd.data(), n);
}

}  // namespace

// ---- Readers -------------------------------------------------------------

int ParseFixedInt(const char* text, int width)
{
    bool leer = true;
    return ParseFixedInt(text, width, leer);
}

int ParseFixedInt(const char* text, int width, bool& leer)
{
    // Unsigned arithmetic: an overlong digit run wraps instead of overflowing.
    unsigned value = 0;
    bool negative = false;
    leer = true;
    for (int i = 0; i < width; ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        leer = false;
        if (c >= '0' && c <= '9') {
            value = value * 10U + static_cast<unsigned>(c - '0');
        } else if (c == '-') {
            negative = true;
        }
    }
    return static_cast<int>(negative ? 0U - value : value);
}

int ParseFixedByte(const char* text, int width, std::uint8_t& out, int minimum, int maximum,
                   int standard)
{
    return ParseFixedRange(text, width, out, minimum, maximum, standard);
}

int ParseFixedShort(const char* text, int width, std::int16_t& out, int minimum, int maximum,
                    int standard)
{
    return ParseFixedRange(text, width, out, minimum, maximum, standard);
}

int ParseFixedIntRange(const char* text, int width, int& out, int minimum, int maximum, int standard)
{
    return ParseFixedRange(text, width, out, minimum, maximum, standard);
}

int ParseFixedTime(std::uint16_t& out, const char* text, int width, int standard)
{
    if (AllesLeer(text, width)) {
        out = static_cast<std::uint16_t>(standard);
        return 1;
    }
    out = static_cast<std::uint16_t>(MinutenAusFeld(text, width));
    return 0;
}

int ParseFixedMinutes(const char* text, int width)
{
    if (AllesLeer(text, width)) return 0;
    return MinutenAusFeld(text, width);
}

int ParseHhmm(std::uint16_t& out, const char* text)
{
    bool leer = true;
    ParseFixedInt(text, 4, leer);
    if (leer) {
        out = 0;
        return 1;
    }
    const int stunden = ParseFixedInt(text, 2);
    const int minuten = ParseFixedInt(text + 2, 2);
    out = static_cast<std::uint16_t>(stunden > 24 ? 24 * 60 : stunden * 60 + minuten);
    return 0;
}

std::string_view FixedFieldText(const char* text, int width)
{
    int grenze = 50;
    if (width > 50 && text[0] == 'Z' && (text[1] == 'A' || text[1] == 'V')) grenze = 200;

    int ende = 0;  // one past the last non-blank character scanned
    int leerInFolge = 0;
    for (int i = 0; i < width && text[i] != '\0'; ++i) {
        if (text[i] == ' ') {
            if (++leerInFolge > grenze) break;
        } else {
            leerInFolge = 0;
            ende = i + 1;
        }
    }
    return GetrimmtFix(std::string_view(text, static_cast<std::size_t>(ende)));
}

void ParseSlashInts(std::string_view text, std::array<int, 4>& out)
{
    out.fill(0);
    std::size_t gruppe = 0;
    bool negativ = false;
    for (const char c : text) {
        if (c == '/') {
            if (negativ) out[gruppe] = Negiert(out[gruppe]);
            negativ = false;
            gruppe = std::min<std::size_t>(gruppe + 1, out.size() - 1);
        } else if (c == '-') {
            negativ = true;
        } else {
            const unsigned wert = static_cast<unsigned>(out[gruppe]) * 10U +
                                  static_cast<unsigned>(ParseFixedInt(&c, 1));
            out[gruppe] = static_cast<int>(wert);
        }
    }
    if (negativ) out[gruppe] = Negiert(out[gruppe]);
}

int TextToInt(std::string_view text)
{
    if (text.empty()) return 0;
    return ParseFixedInt(text.data(), static_cast<int>(text.size()));
}

int CompareBytes(const char* first, const char* second, int count)
{
    if (count <= 0) return 0;
    const int r = std::memcmp(first, second, static_cast<std::size_t>(count));  // unsigned bytes
    return r > 0 ? 1 : (r < 0 ? -1 : 0);
}

// ---- Writers -------------------------------------------------------------

void PutFixedDigits(char* dest, int value, int width)
{
    if (width <= 0) return;
    std::memset(dest, ' ', static_cast<std::size_t>(width));
    const bool negativ = value < 0;
    unsigned rest = negativ ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    int pos = width;
    do {
        dest[--pos] = static_cast<char>('0' + rest % 10U);
        rest /= 10U;
    } while (rest != 0 && pos > 0);
    if (negativ) dest[pos > 0 ? pos - 1 : 0] = '-';
}

void PutFixedNumber(char* dest, int value, int width, int flags)
{
    if (width <= 0) return;
    std::memset(dest, ' ', static_cast<std::size_t>(width));
    if (value == 0 && flags != 0) return;

    if (flags & kFixDatum) {
        PutFixedDate(dest, value, width);
    } else {
        PutFixedDigits(dest, value, width);
    }
    if (flags & kFixLinks) {
        const char* ende = dest + width;
        const char* erstes = std::find_if_not(static_cast<const char*>(dest), ende, IstLeerzeichen);
        const auto verschoben = std::copy(erstes, ende, dest);
        std::fill(verschoben, dest + width, ' ');
    }
    if (flags & kFixNullen) std::replace(dest, dest + width, ' ', '0');
}

void PutFixedTime(int minutes, char* dest, int width)
{
    if (width <= 0) return;
    std::memset(dest, ' ', static_cast<std::size_t>(width));
    if (minutes == 0) return;
    const int minutenBreite = std::min(width, 2);
    PutFixedNumber(dest + width - minutenBreite, minutes % 60, minutenBreite, 0);
    if (width > 2) PutFixedNumber(dest, minutes / 60, width - 2, 0);
}

void PutFixedTime16(std::uint16_t minutes, char* dest, int width)
{
    PutFixedTime(minutes, dest, width);
}

void PutFixedText(char* dest, const char* source, int count)
{
    if (count > 0) std::memcpy(dest, source, static_cast<std::size_t>(count));
}

void PutFixedString(std::string_view text, char* dest, int width, int flags)
{
    if (width <= 0) return;
    if (flags & 1) std::memset(dest, ' ', static_cast<std::size_t>(width));
    // An empty view may carry no address at all.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(width));
    if (n > 0) std::memcpy(dest, text.data(), n);
}

void CleanFieldText(std::string& text)
{
    const std::string_view kurz = GetrimmtFix(text);
    const auto anfang = static_cast<std::size_t>(kurz.data() - text.data());
    text.erase(anfang + kurz.size()).erase(0, anfang);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ',' || c == ';' || c == '~'; }, ':');
}
