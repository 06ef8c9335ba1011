#include "model/klammerfeld.h"

#include <algorithm>
#include <cstdio>

#include "base/land.h"
#include "model/sttfach.h"
#include "model/bundesland.h"

std::string_view GetKlammerFeld(std::string_view text, int n)
{
    std::size_t position = 0;
    for (int zaehler = 0; zaehler < std::max(n, 1);) {
        position = text.find(kKlammer, position + 1);
        if (position == std::string_view::npos || position + 1 == text.size()) return {};
        ++zaehler;
    }
    const std::string_view rest = text.substr(position + 1);
    return rest.substr(0, rest.find(kKlammer));
}

int GetKlammerFeldInt(std::string_view text, int n) { return AtoiText(GetKlammerFeld(text, n)); }

void AddKlammerFeld(std::string& text, std::string_view wert)
{
    for (const char c : wert) text += (c == ',' || c == kKlammer) ? ';' : c;
    text += kKlammer;
}

void AddKlammerFeldInt(std::string& text, int zahl)
{
    text += std::to_string(zahl);
    text += kKlammer;
}

void SetKlammerFeld(std::string& text, int n, std::string_view wert)
{
    int zaehler = 0;
    std::size_t gefunden = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kKlammer && ++zaehler == n) {
            gefunden = i;
            break;
        }
    }
    std::string neu;
    if (gefunden != std::string::npos) {
        neu = text.substr(0, gefunden + 1);
    } else {
        neu = text;
        if (text.empty()) {
            char kopf[32];
            std::snprintf(kopf, sizeof kopf, "%6s  ", (GetLandKz() + GetBundeslandKz()).c_str());
            neu = kopf;
        }
        for (; zaehler < n; ++zaehler) neu += kKlammer;
    }
    neu += wert;
    const std::size_t naechste = gefunden != std::string::npos ? text.find(kKlammer, gefunden + 1) : std::string::npos;
    if (naechste != std::string::npos) {
        neu += text.substr(naechste);
    } else {
        neu += kKlammer;
    }
    text = std::move(neu);
}
