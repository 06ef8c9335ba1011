#include "grid/auswahlliste.h"

std::vector<CAuswahlEintrag> AuswahlEintraege(std::string_view liste)
{
    std::vector<CAuswahlEintrag> eintraege;
    if (liste.empty() || liste == "...") return eintraege;
    for (;;) {
        const std::size_t trenner = liste.find('|');
        const std::string_view eintrag = liste.substr(0, trenner);
        const std::size_t semikolon = eintrag.find(';');
        if (eintrag.starts_with('#') && semikolon != std::string_view::npos) {
            eintraege.push_back({std::string(eintrag.substr(1, semikolon - 1)), std::string(eintrag.substr(semikolon + 1))});
        } else {
            // An item of several columns (tab-separated) stores its first.
            eintraege.push_back({std::string(eintrag.substr(0, eintrag.find('\t'))), std::string(eintrag)});
        }
        if (trenner == std::string_view::npos) break;
        liste.remove_prefix(trenner + 1);
    }
    return eintraege;
}

bool HatSchluessel(std::string_view liste) { return liste.starts_with('#') || liste.find("|#") != std::string_view::npos; }

std::string AuswahlAnzeige(std::string_view liste, std::string_view wert)
{
    if (HatSchluessel(liste)) {
        for (const CAuswahlEintrag& eintrag : AuswahlEintraege(liste)) {
            if (eintrag.schluessel == wert) return eintrag.text;
        }
    }
    return std::string(wert);
}
