#include "courses/kursstudmatrix_druck.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/texttabelle.h"

namespace {

constexpr std::uint32_t kKsmSpalte = 0x40000;    // a rule at the right
constexpr std::uint32_t kKsmBreite = 0x4400000;  // a fixed width, longer texts cut
constexpr std::uint32_t kKsmZeile = 0xFE000001;
constexpr std::uint32_t kKsmBlock = 0xFE000011;
constexpr std::uint32_t kKsmSchraeg = 0x200;

}  // namespace

CKursStudMatrixBericht::CKursStudMatrixBericht(CKsmDruckAbbild abbild, const std::array<int, 3>& optionen,
                                               const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift), m_Abbild(std::move(abbild)), m_aOptionen(optionen)
{
    SetSeitenText(LinguaText(1654, 1) + " %3d");
}

void CKursStudMatrixBericht::Aufbauen()
{
    SetFixSpalten(m_aOptionen[0]);
    SetAufSeitenbreite(m_aOptionen[2] != 0);
    const std::size_t spalten = m_Abbild.breiten.size();
    const int kopfZeilen = std::min<int>(m_Abbild.nKopfZeilen, static_cast<int>(m_Abbild.texte.size()));
    m_nZeilenTeil = Teil(1, 1);
    std::vector<int> kopf;
    for (int k = 0; k < kopfZeilen; ++k) {
        kopf.push_back(Teil(1, 8));
        if (k != m_Abbild.nNamenZeile) continue;
        if (m_aOptionen[1] == kSchraeg) SetTeilFormat(kopf.back(), 1, 1, kKsmSchraeg);
        if (m_aOptionen[1] == kSenkrecht) SetTeilFormat(kopf.back(), 0, 8, kKsmSchraeg);
    }
    m_aZellen.clear();
    for (std::size_t i = 0; i < spalten; ++i) {
        const int breite = m_Abbild.breiten[i] / kTwipsProZeichen;
        const auto zelle = [&](int band) {
            const int z = NeueZelle(band, i == 0 ? 1 : 0);
            SetZellFormat(z, 0, kKsmSpalte);
            if (breite > 0) SetZellFormat(z, breite, kKsmBreite);
            return z;
        };
        m_aZellen.push_back(zelle(m_nZeilenTeil));
        for (int k = 0; k < kopfZeilen; ++k) {
            const auto& zeile = m_Abbild.texte[static_cast<std::size_t>(k)];
            SetText(zelle(kopf[static_cast<std::size_t>(k)]), i < zeile.size() ? zeile[i] : std::string());
        }
    }
}

void CKursStudMatrixBericht::Abschliessen()
{
    const auto erste = static_cast<std::size_t>(std::max(m_Abbild.nKopfZeilen, 0));
    for (std::size_t z = erste; z < m_Abbild.texte.size(); ++z) {
        const auto& zeile = m_Abbild.texte[z];
        for (std::size_t i = 0; i < m_aZellen.size(); ++i) SetText(m_aZellen[i], i < zeile.size() ? zeile[i] : std::string());
        NeueZeile(m_nZeilenTeil, z == erste ? kKsmBlock : kKsmZeile);
    }
}
