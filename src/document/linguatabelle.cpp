#include "document/linguatabelle.h"

#include "document/detail/eingebautetexte.h"

CLinguaTabelle::CLinguaTabelle()
{
    for (const auto& eintrag : detail::EingebauteTexte()) SetText(eintrag.nr, eintrag.zeile, eintrag.text);
}

void CLinguaTabelle::SetText(int nr, int zeile, std::string text)
{
    m_Texte[nr * 10 + zeile] = std::move(text);
}

std::string CLinguaTabelle::GetText(int nr, int zeile)
{
    if (nr < 0) {
        zeile = (-nr) % 100;
        nr = (-nr) / 100;
    }
    if (zeile < 1) zeile = 1;
    const auto it = m_Texte.find(nr * 10 + zeile);
    if (it == m_Texte.end()) {
        m_bGefunden = false;
        return std::to_string(nr);
    }
    m_bGefunden = it->second != "." && it->second != " ";
    return it->second;
}
