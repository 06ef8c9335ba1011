#include "base/wertcodes.h"
#include "base/zahlen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>

#include "base/teilespeicher.h"
#include "base/werttext.h"

namespace {

// Digits beyond this many are ignored, so that no code overflows.
constexpr int kMaxCodeZiffern = 15;
constexpr std::int64_t kEins = 100000;

// The current school's fixed-value flag.
struct CWertFix {
    bool fix = false;
};

struct LCode {
    std::string_view code;
    int faktor;
};

constexpr std::array<LCode, 21> kLCodes{{
    {"1", 116700}, {"2", 110500},  {"3", 105000},  {"3H", 52500}, {"4", 91300},  {"4A", 95500},  {"4B", 97700},
    {"5", 87500},  {"5A", 82500},  {"6", 75000},   {"7", 94800},  {"X", 0},      {"W1", 110500}, {"W9", 165700},
    {"W2", 105000}, {"W3", 95500}, {"W4", 91300},  {"W5", 87500}, {"W6", 82500}, {"W7", 94800},  {"W10", 10000},
}};

bool IstLeer(char c) { return c == ' ' || c == '\0'; }

int CodeAufInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Digits accumulated with the cap on their number.
struct Zahl {
    std::int64_t wert = 0;
    int ziffern = 0;
    void Ziffer(char c)
    {
        if (ziffern >= kMaxCodeZiffern) return;
        ++ziffern;
        wert = wert * 10 + (c - '0');
    }
};

std::string_view OhneEndLeer(std::string_view text)
{
    while (!text.empty() && IstLeer(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view OhneAnfangsLeer(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
    return text;
}

bool IstLCode(char c) { return c == 'L' || c == 'l'; }

}  // namespace

int ParseWertCode(std::string_view code, int laenge, int flag)
{
    code = code.substr(0, static_cast<std::size_t>(std::max(laenge, 0)));
    const char erstes = code.empty() ? '\0' : code.front();
    if (erstes == '=') SetWertFix(true);
    if (IstLCode(erstes)) return LWertCodeFaktor(code.substr(1));

    Zahl zaehler;
    Zahl nenner;
    bool mitNenner = false;
    std::int64_t vorzeichen = 1;
    for (const char c : code) {
        if (c == '-') {
            vorzeichen = -1;
        } else if (c == '/') {
            mitNenner = true;
        } else if (IstZiffer(c)) {
            (mitNenner ? nenner : zaehler).Ziffer(c);
        }
    }
    if (mitNenner) {
        const std::int64_t teiler = nenner.wert == 0 ? 1 : nenner.wert;
        return CodeAufInt(vorzeichen * zaehler.wert * kEins / teiler);
    }
    if (zaehler.wert != 0) return CodeAufInt(zaehler.wert * vorzeichen * (flag == kWertCodeTausendstel ? 100 : kEins));
    return IstLeer(erstes) ? static_cast<int>(kEins) : 0;
}

bool IsFixedWertCode(std::string_view code, int laenge)
{
    code = code.substr(0, static_cast<std::size_t>(std::max(laenge, 0)));
    if (code.empty()) return false;
    switch (code.front()) {
    case ' ':
    case '\0':
    case '+':
    case 'L':
    case 'l':
    case 'T':
    case 't':
        return false;
    default:
        break;
    }
    return code.find_first_of("*Xx") == std::string_view::npos;
}

int LWertCodeFaktor(std::string_view text)
{
    text = OhneEndLeer(text.substr(0, 3));
    std::string gross(text);
    for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const LCode& eintrag : kLCodes) {
        if (eintrag.code == gross) return eintrag.faktor;
    }
    return static_cast<int>(kEins);
}

std::string WertCodeFromText(std::string_view text)
{
    text = OhneEndLeer(OhneAnfangsLeer(text));
    if (text.empty()) return {};
    // Fractions stay as typed; so do L-codes, which hold their own letters
    // and digits.
    if (text.find('/') != std::string_view::npos || IstLCode(text.front())) return std::string(text);

    Zahl zahl;
    int dezimalen = 0;
    bool imDezimalteil = false;
    char vorzeichen = 0;
    char marke = 0;
    for (const char c : text) {
        if (IstZiffer(c)) {
            zahl.Ziffer(c);
            if (imDezimalteil) ++dezimalen;
        } else if (c == '.' || c == ',') {
            imDezimalteil = true;
        } else if (c == '-' || c == '+') {
            vorzeichen = c;
        } else if (c == '*' || c == '=' || c == 'x') {
            marke = c;
        }
    }
    std::int64_t wert = zahl.wert;
    for (; dezimalen < 3; ++dezimalen) wert *= 10;
    for (; dezimalen > 3; --dezimalen) wert /= 10;
    std::string ergebnis = std::to_string(wert);
    if (vorzeichen != 0) ergebnis.insert(ergebnis.begin(), vorzeichen);
    if (marke != 0) ergebnis.insert(ergebnis.begin(), marke);
    return ergebnis;
}

std::string WertCodeText(std::string_view code)
{
    code = OhneEndLeer(code);
    const std::size_t start = code.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    code.remove_prefix(start);
    if (code.find('/') != std::string_view::npos || IstLCode(code.front())) return std::string(code);

    // The marks in front are kept; the digits are thousandths.
    const std::size_t ziffernAb = code.find_first_of("0123456789");
    if (ziffernAb == std::string_view::npos) return std::string(code);
    Zahl zahl;
    for (const char c : code.substr(ziffernAb)) {
        if (IstZiffer(c)) zahl.Ziffer(c);
    }
    return std::string(code.substr(0, ziffernAb)) + FormatFixed5(CodeAufInt(zahl.wert * 100), 3);
}

int RoundToTens(double x)
{
    const auto n = static_cast<std::int64_t>(x);
    return CodeAufInt((n + 5) / 10 * 10);
}

bool IsWertFix() { return SchulTeile().Teil<CWertFix>().fix; }

void SetWertFix(bool fix) { SchulTeile().Teil<CWertFix>().fix = fix; }
