#include "model/vtreinstellungen.h"

#include <algorithm>

#include "model/schule.h"

std::string CVtrEinstellungen::ZustaendeText() const
{
    std::string text = m_strZustaende;
    std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ';' || c == '~'; }, ':');
    return text;
}

void CVtrEinstellungen::SetZustaendeText(std::string_view text) { m_strZustaende.assign(text); }

CVtrEinstellungen& TheVtrEinstellungen() { return TheSchule().Teil<CVtrEinstellungen>(); }
