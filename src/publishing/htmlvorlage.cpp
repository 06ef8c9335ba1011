#include "publishing/htmlvorlage.h"

#include <cstdio>

bool CHtmlVorlage::KopfMitNummer(int naechste, std::string& kopf) const
{
    if (m_nNummerPos < 0 || static_cast<std::size_t>(m_nNummerPos) + 3 > m_strKopf.size())
        return false;
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%03d", naechste);
    kopf = m_strKopf;
    kopf.replace(static_cast<std::size_t>(m_nNummerPos), 3, nummer);
    return true;
}
