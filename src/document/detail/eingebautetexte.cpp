#include "document/detail/eingebautetexte.h"

#include <charconv>
#include <vector>

namespace detail {

namespace {

// One line "number<TAB>line<TAB>text"; false for a line of another shape.
bool LeseEintrag(std::string_view zeile, TextEintrag& eintrag)
{
    const std::size_t tab1 = zeile.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : zeile.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) return false;
    const char* anfang = zeile.data();
    if (std::from_chars(anfang, anfang + tab1, eintrag.nr).ptr != anfang + tab1) return false;
    if (std::from_chars(anfang + tab1 + 1, anfang + tab2, eintrag.zeile).ptr != anfang + tab2) return false;
    eintrag.text = zeile.substr(tab2 + 1);
    return eintrag.nr > 0 && eintrag.zeile >= 1 && eintrag.zeile <= 99;
}

std::vector<TextEintrag> LeseTexte(std::string_view daten)
{
    std::vector<TextEintrag> texte;
    while (!daten.empty()) {
        TextEintrag eintrag{};
        if (LeseEintrag(NaechsteZeile(daten), eintrag)) texte.push_back(eintrag);
    }
    return texte;
}

}  // namespace

std::string_view NaechsteZeile(std::string_view& rest)
{
    const std::size_t ende = rest.find('\n');
    std::string_view zeile = rest.substr(0, ende);
    rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    return zeile;
}

std::span<const TextEintrag> EingebauteTexte()
{
    static const std::vector<TextEintrag> texte = LeseTexte(EingebauteTexteDaten());
    return texte;
}

}  // namespace detail
