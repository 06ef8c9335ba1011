#include "grid/einstellungsname.h"

#include "base/utf8.h"

bool EinstellungsZeichenErlaubt(char32_t zeichen)
{
    if ((zeichen >= U'A' && zeichen <= U'Z') || (zeichen >= U'a' && zeichen <= U'z') ||
        (zeichen >= U'0' && zeichen <= U'9'))
        return true;
    switch (zeichen) {
    case U'Ä': case U'Ö': case U'Ü': case U'ä': case U'ö': case U'ü': case U'_': case U'-':
        return true;
    default:
        return false;
    }
}

std::string EinstellungsNameBereinigen(std::string_view name, bool& entfernt)
{
    entfernt = false;
    std::string ergebnis;
    std::size_t pos = 0;
    while (pos < name.size()) {
        const char32_t zeichen = NextUtf8Zeichen(name, pos);
        if (EinstellungsZeichenErlaubt(zeichen))
            AppendUtf8(ergebnis, zeichen);
        else
            entfernt = true;
    }
    return ergebnis;
}

namespace {

char32_t EinstellungsKlein(char32_t zeichen)
{
    if (zeichen >= U'A' && zeichen <= U'Z') return zeichen + 32;
    if (zeichen == U'Ä' || zeichen == U'Ö' || zeichen == U'Ü') return zeichen + 32;
    return zeichen;
}

}  // namespace

bool EinstellungsNameGleich(std::string_view a, std::string_view b)
{
    std::size_t pa = 0;
    std::size_t pb = 0;
    while (pa < a.size() && pb < b.size())
        if (EinstellungsKlein(NextUtf8Zeichen(a, pa)) != EinstellungsKlein(NextUtf8Zeichen(b, pb))) return false;
    return pa == a.size() && pb == b.size();
}

int EinstellungsNameSuchen(const std::vector<std::string>& namen, std::string_view name)
{
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (EinstellungsNameGleich(namen[i], name)) return static_cast<int>(i);
    return -1;
}
