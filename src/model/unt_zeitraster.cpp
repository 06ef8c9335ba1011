// A lesson across a change of the school year or of the time grid.

#include <algorithm>

#include "base/stundenumnummerung.h"
#include "model/unt.h"
#include "model/untdatenanpassen.h"
#include "model/untliste.h"

void CUnt::AdjustDates()
{
    m_VonDatum.Normalize((m_nLeer & kLeerVon) != 0, 1);
    m_BisDatum.Normalize((m_nLeer & kLeerBis) != 0, 2);
}

void CUnt::RemapZeitraster()
{
    const CStundenUmnummerung& tabelle = TheStundenUmnummerung();
    m_Zeitwunsch.RemapPerioden();
    // The lesson's slot word; 0 holds no slot and stays.
    if (m_nReserve != 0) m_nReserve = static_cast<std::uint16_t>(tabelle.Neu(m_nReserve));
    const std::size_t platzierungen = std::min<std::size_t>(m_nStunden, m_aStd.size());
    for (std::size_t i = 0; i < platzierungen; ++i) {
        CUntStd& std = m_aStd[i];
        // An entry that names no slot (0, or -1 while it is not yet set)
        // keeps its mark.
        if (std.m_nStunde > 0) std.m_nStunde = static_cast<std::int16_t>(tabelle.Neu(std.m_nStunde));
    }
}

void UntDatenAnpassen()
{
    CUntListe& liste = TheUntListe();
    liste.NaeUnt(CUntListe::kNaeStart);
    while (CUnt* unt = liste.NaeUnt(CUntListe::kNaeNaechster)) unt->AdjustDates();
}
