#include "input/tabellenbericht.h"

#include <utility>

CTabellenBericht::CTabellenBericht(std::string titel, std::vector<std::vector<std::string>> zeilen,
                                   const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift), m_strTitelText(std::move(titel)), m_aZeilen(std::move(zeilen))
{
}

void CTabellenBericht::Aufbauen()
{
    m_strTitel = m_strTitelText;
    m_nKopf = Teil(1, 8);
    m_nRumpf = Teil(1, 1);
    SetTeilFormat(m_nRumpf, 0, 0, 0xf7000010);
    const std::size_t spalten = m_aZeilen.empty() ? 1 : m_aZeilen.front().size();
    m_aKopf.clear();
    m_aRumpf.clear();
    for (std::size_t i = 0; i < spalten; ++i) {
        m_aKopf.push_back(NeueZelle(m_nKopf));
        m_aRumpf.push_back(NeueZelle(m_nRumpf));
    }
}

void CTabellenBericht::Abschliessen()
{
    for (std::size_t z = 0; z < m_aZeilen.size(); ++z) {
        const auto& zeile = m_aZeilen[z];
        std::vector<int>& zellen = z == 0 ? m_aKopf : m_aRumpf;
        for (std::size_t s = 0; s < zellen.size(); ++s) SetText(zellen[s], s < zeile.size() ? zeile[s] : std::string());
        if (z > 0) NeueZeile(m_nRumpf);
    }
}
