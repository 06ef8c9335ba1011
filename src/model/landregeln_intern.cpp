#include "model/landregeln_intern.h"

#include <cctype>
#include <string>

#include "base/meldung.h"
#include "model/element.h"
#include "model/le.h"

namespace landregeln {

int Ablehnen(int nr, int zeile)
{
    ShowMeldung(-(nr * 100 + zeile));
    return 0;
}

int AblehnenText(std::string_view text)
{
    ShowMeldungText(text);
    return 0;
}

CLe* AlsLe(const CRegelObjekt& objekt)
{
    const auto* element = std::get_if<CElement*>(&objekt);
    if (element == nullptr || *element == nullptr || (*element)->m_cArt != 'L') return nullptr;
    return static_cast<CLe*>(*element);
}

CUnt* AlsUnt(const CRegelObjekt& objekt)
{
    const auto* unt = std::get_if<CUnt*>(&objekt);
    return unt != nullptr ? *unt : nullptr;
}

bool ZeilenText2Erlaubt(std::string_view text, bool (*erlaubt)(std::string_view klein))
{
    if (text.empty() || text[0] == ' ') return true;
    std::string klein(text);
    for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return erlaubt(klein);
}

}  // namespace landregeln
