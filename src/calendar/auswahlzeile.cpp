#include "calendar/auswahlzeile.h"

void AuswahlAnwenden(std::vector<CAuswahlZeile>& zeilen, const std::vector<int>& ausgewaehlt, int aktuell,
                     AuswahlAktion aktion)
{
    const auto gueltig = [&](int i) { return i >= 0 && i < static_cast<int>(zeilen.size()); };
    bool wert = aktion == AuswahlAktion::Anhaken;
    if (aktion == AuswahlAktion::Umkehren) {
        if (!gueltig(aktuell)) return;
        wert = !zeilen[static_cast<std::size_t>(aktuell)].IsChecked();
    }
    for (const int i : ausgewaehlt) {
        if (gueltig(i)) zeilen[static_cast<std::size_t>(i)].SetChecked(wert);
    }
}
