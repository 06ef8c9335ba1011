#include "planning/pdlgfeld.h"

#include <algorithm>

void CPDlgFeld::Reset()
{
    const std::uint32_t text = nTextFarbe;
    const std::uint32_t hinter = nHintergrund;
    *this = CPDlgFeld{};
    nTextFarbe = text;
    nHintergrund = hinter;
}

bool CPDlgFeld::Hat(const CUnt* unt) const { return std::find(apUnt.begin(), apUnt.end(), unt) != apUnt.end(); }

void CPDlgZeile::Reset()
{
    strLabel.clear();
    strName.clear();
    nFlags = 0;
    nToggle = 0;
    pElement = nullptr;
    pUnt = nullptr;
    pBlockUnt = nullptr;
    nBelegt = 0;
    nOffen = 0;
    bHalbOffen = false;
    for (CPDlgFeld& feld : aFelder) feld.Reset();
}

void CPDlgZeile::EnsureFelder(std::size_t anzahl)
{
    if (aFelder.size() < anzahl) aFelder.resize(anzahl + (5 - anzahl % 5) % 5);
}
