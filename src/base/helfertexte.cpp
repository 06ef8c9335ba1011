#include "base/helfertexte.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "base/texttabelle.h"

int AtoiN(std::string_view zeichen, int n)
{
    const std::size_t laenge = std::min<std::size_t>(zeichen.size(), static_cast<std::size_t>(std::max(0, n)));
    const std::string teil(zeichen.substr(0, laenge));
    return std::atoi(teil.c_str());
}

void PutZeroPadded(int wert, char* feld, int breite)
{
    if (feld == nullptr || breite <= 0) return;
    const std::string ziffern = std::to_string(wert);
    for (int i = 0; i < breite; ++i) feld[i] = '0';
    const int n = std::min(breite, static_cast<int>(ziffern.size()));
    for (int i = 0; i < n; ++i) feld[breite - n + i] = ziffern[ziffern.size() - static_cast<std::size_t>(n - i)];
}

bool IsDigitsOnly(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool IsNumberText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == ',' || c == '.' || (c == '-' && i == 0)) continue;
        return false;
    }
    return true;
}

int HexToInt(std::string_view text)
{
    unsigned wert = 0;
    for (const char c : text) {
        // Every character counts as a digit; letters other than "A"-"F"
        // give wrong digits, as the stored texts never hold them.
        const int ziffer = c >= 'A' ? c - 'A' + 10 : c - '0';
        wert = wert * 16U + static_cast<unsigned>(ziffer);
    }
    return static_cast<int>(wert);
}

std::string GetField(std::string_view text, int n, char trenner)
{
    if (n < 1) return {};
    std::size_t anfang = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t pos = text.find(trenner, anfang);
        if (pos == std::string_view::npos) return {};
        anfang = pos + 1;
    }
    const std::size_t ende = text.find(trenner, anfang);
    return std::string(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
}

std::string TextUpToBlank(std::string_view zeichen, int anzahl)
{
    const std::size_t grenze = std::min<std::size_t>(zeichen.size(), static_cast<std::size_t>(std::max(0, anzahl)));
    const std::string_view teil = zeichen.substr(0, grenze);
    return std::string(teil.substr(0, teil.find(' ')));
}

std::string ByteArrayText(const ByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string FolderOfPath(std::string_view pfad)
{
    std::size_t pos = pfad.find_last_of("\\/");
    if (pos == std::string_view::npos) pos = pfad.rfind(':');
    if (pos == std::string_view::npos) return std::string(pfad);
    return std::string(pfad.substr(0, pos + 1));
}

char DecimalSeparatorOf(std::string_view separator) { return separator.size() == 1 ? separator[0] : '.'; }

char LangLetterOf(std::string_view sprache) { return sprache.starts_with("es") ? 'E' : 'A'; }

char GetDecimalSeparator()
{
    const std::lconv* lc = std::localeconv();
    return DecimalSeparatorOf(lc != nullptr && lc->decimal_point != nullptr ? lc->decimal_point : ".");
}

char GetLocaleLangLetter()
{
    // The user's language as the environment names it ("es_ES.UTF-8").
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* wert = std::getenv(name);
        if (wert != nullptr && *wert != '\0') return LangLetterOf(wert);
    }
    return 'A';
}

std::string OrdnerStartNormal(std::string_view ordner)
{
    std::string text(ordner);
    if (text.size() <= 1) return {};
    const char letztes = text.back();
    if ((letztes == '\\' || letztes == '/') && text.size() > 3) text.pop_back();
    if (text.size() == 2 && text[1] == ':') text += '\\';
    return text;
}
