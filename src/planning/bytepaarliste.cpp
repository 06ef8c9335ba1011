#include "planning/bytepaarliste.h"

CBytePaarListe::CBytePaarListe()
{
    m_aErste.reserve(kWachstum);
    m_aZweite.reserve(kWachstum);
}

void CBytePaarListe::Wachsen()
{
    if (m_aErste.size() < m_aErste.capacity()) return;
    m_aErste.reserve(m_aErste.size() + kWachstum);
    m_aZweite.reserve(m_aZweite.size() + kWachstum);
}

int CBytePaarListe::Find(std::uint8_t a, std::uint8_t b) const
{
    for (std::size_t i = 0; i < m_aErste.size(); ++i) {
        if (m_aErste[i] == a && m_aZweite[i] == b) return static_cast<int>(i);
    }
    return -1;
}

int CBytePaarListe::Add(std::uint8_t a, std::uint8_t b)
{
    std::size_t i = 0;
    for (; i < m_aErste.size(); ++i) {
        if (m_aErste[i] == a && m_aZweite[i] == b) return 0;
        if (m_aErste[i] > a || (m_aErste[i] == a && m_aZweite[i] > b)) break;
    }
    Wachsen();
    m_aErste.insert(m_aErste.begin() + static_cast<std::ptrdiff_t>(i), a);
    m_aZweite.insert(m_aZweite.begin() + static_cast<std::ptrdiff_t>(i), b);
    return 1;
}

int CBytePaarListe::Remove(std::uint8_t a, std::uint8_t b)
{
    const int i = Find(a, b);
    if (i < 0) return 0;
    m_aErste.erase(m_aErste.begin() + i);
    m_aZweite.erase(m_aZweite.begin() + i);
    return 1;
}

int BytePaarAdd(CBytePaarListe* liste, std::uint8_t a, std::uint8_t b)
{
    return liste != nullptr ? liste->Add(a, b) : 0;
}

int BytePaarRemove(CBytePaarListe* liste, std::uint8_t a, std::uint8_t b)
{
    return liste != nullptr ? liste->Remove(a, b) : 0;
}
