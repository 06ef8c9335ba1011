#pragma once
// A report built and read back as its lines: each line's texts by cell,
// joined by "|" (empty cells stay empty).

#include <string>
#include <vector>

#include "report/bericht.h"

inline std::string BerichtZeilenText(const CListeZeile& zeile)
{
    std::vector<std::string> zellen(zeile.pGruppe != nullptr ? zeile.pGruppe->zellen.size() : 0);
    for (const CListeZellText& t : zeile.texte) {
        if (t.nZelle >= 0 && static_cast<std::size_t>(t.nZelle) < zellen.size()) zellen[static_cast<std::size_t>(t.nZelle)] = t.strText;
    }
    std::string text;
    for (std::size_t i = 0; i < zellen.size(); ++i) text += (i == 0 ? "" : "|") + zellen[i];
    return text;
}

inline std::vector<std::string> BerichtZeilen(CBericht& bericht)
{
    bericht.Erstellen();
    std::vector<std::string> z;
    for (const auto& zeile : bericht.m_zeilen) z.push_back(BerichtZeilenText(*zeile));
    return z;
}
