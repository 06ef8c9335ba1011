#include <utility>
#include <vector>

#include "base/stundenumnummerung.h"
#include "base/zeitwunscharray.h"

void CZeitwunschArray::RemapPerioden()
{
    if (m_aWerte.empty()) return;
    const CStundenUmnummerung& tabelle = TheStundenUmnummerung();
    const int neu = tabelle.GetNeueStunden();
    // The buffer takes the size of the new week, however many slots it has.
    // An array shorter than the old week gives 0 for its missing slots.
    std::vector<std::uint8_t> puffer(static_cast<std::size_t>(neu) + 1, 0);
    for (int alt = 1; alt <= tabelle.GetAlteStunden(); ++alt) {
        const int ziel = tabelle.Neu(alt);
        if (ziel > 0) puffer[static_cast<std::size_t>(ziel)] = Get(alt);
    }
    const std::uint8_t null = m_aWerte[0];
    puffer[0] = null;
    m_aWerte = std::move(puffer);
}
