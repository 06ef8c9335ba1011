#include "base/linguaformat.h"

#include <optional>
#include <vector>

#include "base/texttabelle.h"

namespace {

// The argument kind of one conversion: length modifier and conversion
// letter, with letters that read the same argument folded together, and a
// '*' for every width or precision taken from the arguments.
struct Umwandlung {
    std::string art;
    bool operator==(const Umwandlung&) const = default;
};

char Klasse(char c)
{
    switch (c) {
    case 'd': case 'i': return 'd';
    case 'u': case 'o': case 'x': case 'X': return 'u';
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': return 'f';
    case 'c': case 's': case 'p': return c;
    default: return 0;  // unknown, and "%n"
    }
}

// The conversions of a format, or nothing when it holds one that may not be used.
std::optional<std::vector<Umwandlung>> Umwandlungen(std::string_view format)
{
    std::vector<Umwandlung> liste;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i < format.size() && format[i] == '%') continue;
        Umwandlung u;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
        auto zahlOderStern = [&] {
            if (i < format.size() && format[i] == '*') {
                u.art += '*';
                ++i;
            }
            else {
                while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
            }
        };
        zahlOderStern();
        if (i < format.size() && format[i] == '.') {
            ++i;
            zahlOderStern();
        }
        while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos) u.art += format[i++];
        if (i >= format.size()) return std::nullopt;
        const char klasse = Klasse(format[i]);
        if (klasse == 0) return std::nullopt;
        u.art += klasse;
        liste.push_back(std::move(u));
    }
    return liste;
}

}  // namespace

bool GleicheUmwandlungen(std::string_view format, std::string_view vorlage)
{
    const auto a = Umwandlungen(format);
    const auto b = Umwandlungen(vorlage);
    return a && b && *a == *b;
}

std::string LinguaFormat(int nr, int zeile)
{
    ITextTabelle* tabelle = GetTextTabelle();
    if (tabelle == nullptr) return {};
    std::string text = tabelle->Nachschlagen(nr, zeile).text;
    std::string eingebaut = tabelle->GetEingebautenText(nr, zeile);
    if (text == eingebaut || GleicheUmwandlungen(text, eingebaut)) return text;
    return eingebaut;
}
