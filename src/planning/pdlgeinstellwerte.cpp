#include "planning/pdlgeinstellwerte.h"

#include <algorithm>
#include <utility>

#include "base/meldung.h"

const std::vector<CPDlgInhaltEintrag>& PDlgInhaltEintraege(char zeilenArt)
{
    static const std::vector<CPDlgInhaltEintrag> klasse{
        {10507, 1, 0}, {6023, 1, 'F'}, {6021, 1, 'L'}, {6022, 1, 'R'}, {11063, 3, 'U'}};
    static const std::vector<CPDlgInhaltEintrag> lehrer{
        {10507, 1, 0}, {6023, 1, 'F'}, {6020, 1, 'K'}, {6022, 1, 'R'}, {11063, 3, 'U'}};
    static const std::vector<CPDlgInhaltEintrag> raum{
        {10507, 1, 0}, {6023, 1, 'F'}, {6020, 1, 'K'}, {6021, 1, 'L'}, {11063, 3, 'U'}};
    if (zeilenArt == 'L') return lehrer;
    if (zeilenArt == 'R') return raum;
    return klasse;
}

std::string PDlgInhaltText(const CPDlgInhaltEintrag& eintrag)
{
    return MeldungText(-(eintrag.nText * 100 + eintrag.nZeile));
}

int PDlgInhaltIndex(char zeilenArt, char art)
{
    const auto& eintraege = PDlgInhaltEintraege(zeilenArt);
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].cArt == art) return static_cast<int>(i);
    }
    return 0;
}

char PDlgInhaltArt(const std::string& text)
{
    static const CPDlgInhaltEintrag reihe[] = {{6023, 1, 'F'}, {6020, 1, 'K'}, {6021, 1, 'L'}, {6022, 1, 'R'},
                                               {11063, 3, 'U'}};
    for (const CPDlgInhaltEintrag& eintrag : reihe) {
        if (PDlgInhaltText(eintrag) == text) return eintrag.cArt;
    }
    return 0;
}

void PDlgBereichOeffnen(int& von, int& bis, int ganzVon, int ganzBis)
{
    if (von == 0 || von >= bis) {
        von = ganzVon;
        bis = ganzBis;
    }
}

void PDlgBereichSpeichern(int& von, int& bis, int ganzVon, int ganzBis)
{
    if (von > bis) std::swap(von, bis);
    if (von == ganzVon && bis == ganzBis) {
        von = 0;
        bis = 0;
    }
}

int PDlgZoom(int prozent)
{
    return std::clamp(prozent, CPDlgEinstellWerte::kZoomMin, CPDlgEinstellWerte::kZoomMax);
}
