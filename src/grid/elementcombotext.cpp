#include "grid/elementcombotext.h"

#include <array>
#include <utility>

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

namespace {

struct SElementArt {
    char art;
    int nr;
    int zeile;
};

constexpr std::array<SElementArt, 10> kElementArten{{{'F', 1053, 2},
                                                     {'K', 1051, 2},
                                                     {'L', 1052, 2},
                                                     {'R', 1054, 2},
                                                     {'l', 1052, 2},
                                                     {'r', 1054, 2},
                                                     {'A', 22101, 2},
                                                     {'H', 6025, 1},
                                                     {'T', 6019, 3},
                                                     {'E', 23401, 2}}};

}  // namespace

int ElementArtIndex(char art)
{
    if (art == 'k') art = 'K';
    for (std::size_t i = 0; i < kElementArten.size(); ++i) {
        if (kElementArten[i].art == art) return static_cast<int>(i) + 1;
    }
    return 0;
}

char ElementArtVonIndex(int index)
{
    if (index < 1 || index > static_cast<int>(kElementArten.size())) return ' ';
    return kElementArten[static_cast<std::size_t>(index - 1)].art;
}

std::string ElementArtText(char art)
{
    const int index = ElementArtIndex(art);
    if (index == 0) return {};
    const SElementArt& a = kElementArten[static_cast<std::size_t>(index - 1)];
    std::string text = LinguaText(a.nr, a.zeile);
    if (a.art == 'l' || a.art == 'r') text = "(" + text + ")";
    return text;
}

std::string ElementComboListText(char art, int flags)
{
    std::string text;
    if ((flags & 1) == 0) text = "_\t" + LinguaText(6029, 1);
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return text;
    for (const auto& element : liste->Elemente()) {
        if (element == nullptr || element->IsGeloescht()) continue;
        text += "|" + element->m_strName + "\t" + element->m_strLangname;
    }
    return text;
}

std::string ElementComboZeilenName(std::string_view zeile, char art)
{
    std::string text(zeile);
    while (!text.empty() && text.back() == '*') text.pop_back();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (const std::size_t pos = text.find("  (", 1); pos != std::string::npos) text.erase(pos);
    if (art == 'W' || art == 'E') {
        if (const std::size_t pos = text.find(" //"); pos != std::string::npos) text.erase(pos);
    }
    return text;
}
