#include "base/kennbuchstaben.h"

#include <algorithm>
#include <vector>

#include "base/utf8.h"

namespace {

std::vector<char32_t> Codepunkte(std::string_view text)
{
    std::vector<char32_t> zeichen;
    for (std::size_t pos = 0; pos < text.size();) zeichen.push_back(NextUtf8Zeichen(text, pos));
    return zeichen;
}

}  // namespace

char32_t UpperCharNational(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - (U'a' - U'A');
    // à .. ý pair with À .. Ý, 0x20 below; ð, ÷ have no capital partner here.
    if (c >= U'\u00E0' && c <= U'\u00FD' && c != U'\u00F0' && c != U'\u00F7') return c - 0x20;
    return c;
}

std::string MakeUpperNational(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) AppendUtf8(ergebnis, UpperCharNational(NextUtf8Zeichen(text, pos)));
    return ergebnis;
}

int CompareNational(std::string_view a, std::string_view b)
{
    const int r = MakeUpperNational(a).compare(MakeUpperNational(b));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool HasFlagLetter(std::string_view text, char a, char b)
{
    for (const char c : text) {
        if (c != ' ' && (c == a || c == b)) return true;
    }
    return false;
}

void AppendFlagLetter(std::string& text, char buchstabe, bool flag)
{
    if (flag) text.push_back(buchstabe);
}

std::string CharText(char32_t c, int flag)
{
    const char32_t grenze = (flag & kOhneLeerzeichen) != 0 ? 33 : 32;
    std::string text;
    if (c >= grenze) AppendUtf8(text, c);
    return text;
}

bool MatchWildcard(std::string_view a, std::string_view b)
{
    const std::vector<char32_t> x = Codepunkte(a);
    const std::vector<char32_t> y = Codepunkte(b);
    const std::size_t laenge = std::max(x.size(), y.size());
    for (std::size_t i = 0; i < laenge; ++i) {
        const char32_t cx = i < x.size() ? x[i] : 0;
        const char32_t cy = i < y.size() ? y[i] : 0;
        if (cx == U'*' || cy == U'*') return true;
        if (i >= x.size() || i >= y.size()) return false;
        if (cx != U'?' && cy != U'?' && cx != cy) return false;
    }
    return true;
}
