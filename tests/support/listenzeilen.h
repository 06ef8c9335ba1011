#pragma once
// The lines of a filled list as texts: the first `spalten` cell texts of
// each line joined by "|" (an empty text for a cell without one).

#include <string>
#include <vector>

#include "report/liste.h"

inline std::vector<std::string> ListenZeilen(const CListe& liste, int spalten)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::string text;
        for (int i = 0; i < spalten; ++i) {
            const CListeZellText* t = zeile->Text(i);
            if (i > 0) text += '|';
            if (t != nullptr) text += t->strText;
        }
        zeilen.push_back(text);
    }
    return zeilen;
}
