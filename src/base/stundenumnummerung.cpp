#include "base/stundenumnummerung.h"

#include <algorithm>

void CStundenUmnummerung::Beginnen(int alteStunden, int neueStunden)
{
    m_aNeu.fill(0);
    m_nAlt = std::clamp(alteStunden, 0, kMaxStunden);
    m_nNeu = std::max(neueStunden, 0);
}

void CStundenUmnummerung::Setzen(int alt, int neu)
{
    if (alt < 1 || alt > m_nAlt) return;
    m_aNeu[static_cast<std::size_t>(alt)] = static_cast<std::uint16_t>(std::clamp(neu, 0, m_nNeu));
}

int CStundenUmnummerung::Neu(int alt) const
{
    if (alt < 1 || alt > m_nAlt) return 0;
    return m_aNeu[static_cast<std::size_t>(alt)];
}

CStundenUmnummerung& TheStundenUmnummerung()
{
    static CStundenUmnummerung tabelle;
    return tabelle;
}

void CStundenUmnummerung::BereichUmnummerieren(int& erste, int& letzte) const
{
    if (erste != 1) erste = std::max(Neu(erste), 1);
    letzte = letzte == m_nAlt ? m_nNeu : Neu(letzte);
    if (letzte <= 1) letzte = m_nNeu;
}
