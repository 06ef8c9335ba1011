#include "input/ufolgdruck.h"

#include <algorithm>

#include "document/fenster_ufolg.h"

namespace {

constexpr int kStandardSpalten = 10;

std::int32_t Zahl(const UFolgDruckZahlen& zahlen, int index) { return zahlen[static_cast<std::size_t>(index)]; }

}  // namespace

SUFolgBereich UFolgDruckBereich(int z1, int s1, int z2, int s2, int zeilen, int spalten)
{
    if (z1 == z2 && s1 == s2) return {0, spalten - 1, 1, zeilen - 2};
    return {std::min(s1, s2), std::max(s1, s2), std::min(z1, z2), std::max(z1, z2)};
}

void UFolgDruckZahlenBereinigen(UFolgDruckZahlen& zahlen)
{
    auto& spalten = zahlen[CFensterUFolg::kSpaltenJeSeite];
    if (spalten < 1) spalten = kStandardSpalten;
    auto& breite = zahlen[CFensterUFolg::kZellBreite];
    if (breite < 0) breite = 0;
}

SUFolgDruckLayout UFolgDruckLayoutBerechnen(const UFolgDruckZahlen& zahlen, char art, SUFolgBereich& bereich)
{
    SUFolgDruckLayout layout;
    layout.fixSpalten = art == '2' ? 2 : 1;
    if (bereich.ersteSpalte < layout.fixSpalten) {
        bereich.ersteSpalte = layout.fixSpalten;
    } else if (Zahl(zahlen, CFensterUFolg::kFixSpalten) == 0) {
        layout.fixSpalten = 0;
    }
    layout.fixJedeSeite = Zahl(zahlen, CFensterUFolg::kFixJedeSeite) != 0;
    const int proSeite = Zahl(zahlen, CFensterUFolg::kSpaltenJeSeite) > 0 ? Zahl(zahlen, CFensterUFolg::kSpaltenJeSeite)
                                                                          : kStandardSpalten;
    layout.spalten = std::max(0, std::min(bereich.letzteSpalte - bereich.ersteSpalte + 1, proSeite));
    layout.zellBreite = std::max(0, Zahl(zahlen, CFensterUFolg::kZellBreite));
    layout.kopfVariante = Zahl(zahlen, CFensterUFolg::kKopfVariante);
    return layout;
}
