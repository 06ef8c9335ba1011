// The per-slot data of the elements after a time-grid change: every value
// moves from its old slot number to the new one of the slot with the same
// label (TheStundenUmnummerung); values of slots that are gone are dropped.

#include <algorithm>
#include <vector>

#include "base/stundenumnummerung.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/stpel.h"

void CElement::RemapZeitraster() { m_Zeitwunsch.RemapPerioden(); }

void CStpEl::RemapZeitraster()
{
    CElement::RemapZeitraster();
    const CStundenUmnummerung& tabelle = TheStundenUmnummerung();
    const int alt = tabelle.GetAlteStunden();
    const int neu = tabelle.GetNeueStunden();
    std::vector<int> ziel(static_cast<std::size_t>(std::max(alt, 0)) + 1, 0);
    for (int i = 1; i <= alt; ++i) ziel[static_cast<std::size_t>(i)] = tabelle.Neu(i);
    m_aSlots.Umnummerieren(ziel, neu);
}

void CKla::RemapZeitraster()
{
    CStpEl::RemapZeitraster();
    if (m_aZeitrasterFlags.empty()) return;
    const CStundenUmnummerung& tabelle = TheStundenUmnummerung();
    const int neu = tabelle.GetNeueStunden();
    std::vector<std::uint8_t> puffer(static_cast<std::size_t>(neu) + 1, 0);
    for (int i = 1; i <= tabelle.GetAlteStunden(); ++i) {
        const int ziel = tabelle.Neu(i);
        if (ziel > 0) puffer[static_cast<std::size_t>(ziel)] = static_cast<std::uint8_t>(GetZeitrasterFlag(this, i));
    }
    m_aZeitrasterFlags.resize(static_cast<std::size_t>(neu) + 1);
    for (int i = 1; i <= neu; ++i) SetZeitrasterFlag(this, i, puffer[static_cast<std::size_t>(i)]);
}
