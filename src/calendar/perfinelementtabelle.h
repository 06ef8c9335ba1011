#pragma once
// The rules of the planning window's element table without widgets: an
// element row's sums over its lesson rows, its even share per period (the
// ideal), the colours of the deviation from it, and the selection of
// elements that marks their lesson rows in the lesson table.

#include <cstdint>
#include <span>
#include <vector>

#include "calendar/auswahlzeile.h"

#include "calendar/perfintabelle.h"

class CFensterPerFin;
class CPerFinElement;

// One drawn element row: columns name, total, remaining, ideal, then one
// per period.
struct CPerFinElementBild {
    static constexpr int kSpalteName = 0;
    static constexpr int kSpalteGesamt = 1;
    static constexpr int kSpalteRest = 2;
    static constexpr int kSpalteIdeal = 3;
    static constexpr int kErstePeriode = 4;

    std::vector<CPerFinZelle> m_aZellen;
    int m_nIdeal = 0;
};

// The even share per period: (total + n div 2) div n; kind 1 the total.
[[nodiscard]] int PerFinIdeal(int gesamt, int perioden, int art);
// The back colour of a period with d hours above the ideal; kKeineFarbe
// from -2 to 2.
[[nodiscard]] std::uint32_t PerFinAbweichungsFarbe(int d);
// Sums the element's lesson rows into the element (its remaining and total
// sums and its hours per period) and draws its row.
CPerFinElementBild PerFinElementZeichnen(CFensterPerFin& fenster, CPerFinElement& element);
// Every row loses its selection flag; the rows of the chosen elements get 1.
void PerFinAuswahlSetzen(const CFensterPerFin& fenster, std::span<const CPerFinElement* const> gewaehlt);
// The rows of the focus transfer's selection: per focus period its display
// name and the text of its check; a failing one disabled and unchecked,
// every one but the current unchecked.
[[nodiscard]] std::vector<CAuswahlZeile> PerFinUebertragZeilen(CFensterPerFin& fenster);
// The focus copies of every checked row's focus period made or updated.
void PerFinUebertragen(CFensterPerFin& fenster, const std::vector<CAuswahlZeile>& zeilen);
