#include "interfaces/estat/estatzeilen.h"

#include <fstream>
#include <iterator>

#include "base/codepage.h"
#include "base/helfertexte.h"

namespace estatzeilen {

std::vector<std::string> Zeilen(std::string_view text)
{
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + 1);
    }
    return zeilen;
}

std::optional<std::vector<std::string>> Lesen(const std::filesystem::path& datei)
{
    std::ifstream datenstrom(datei, std::ios::binary);
    if (!datenstrom) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(datenstrom), std::istreambuf_iterator<char>()};
    if (datenstrom.bad()) return std::nullopt;
    return Zeilen(CodepageToUtf8(bytes, Codepage::Cp1252));
}

std::string NachCodepage(std::string_view text) { return Utf8ToCodepage(text, Codepage::Cp1252); }

std::string FeldText(std::string_view text)
{
    std::string feld(text);
    for (char& c : feld) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return feld;
}

std::string Feld(std::string_view zeile, int n) { return GetField(zeile, n, '\t'); }

}  // namespace estatzeilen
