#include "input/ufolgdruck.h"

#include <algorithm>
#include <utility>

#include "input/fenster_ufolg.h"
#include "input/druckzellen.h"

namespace {

constexpr int kStandardSpalten = 10;

std::int32_t Zahl(const UFolgDruckZahlen& zahlen, int index) { return zahlen[static_cast<std::size_t>(index)]; }

}  // namespace

SUFolgBereich UFolgDruckBereich(int z1, int s1, int z2, int s2, int zeilen, int spalten)
{
    if (z1 == z2 && s1 == s2) return {0, spalten - 1, 1, zeilen - 2};
    return {std::min(s1, s2), std::max(s1, s2), std::min(z1, z2), std::max(z1, z2)};
}

void UFolgDruckZahlenBereinigen(UFolgDruckZahlen& zahlen)
{
    auto& spalten = zahlen[CFensterUFolg::kSpaltenJeSeite];
    if (spalten < 1) spalten = kStandardSpalten;
    auto& breite = zahlen[CFensterUFolg::kZellBreite];
    if (breite < 0) breite = 0;
}

SUFolgDruckLayout UFolgDruckLayoutBerechnen(const UFolgDruckZahlen& zahlen, char art, SUFolgBereich& bereich)
{
    SUFolgDruckLayout layout;
    layout.fixSpalten = art == '2' ? 2 : 1;
    if (bereich.ersteSpalte < layout.fixSpalten) {
        bereich.ersteSpalte = layout.fixSpalten;
    } else if (Zahl(zahlen, CFensterUFolg::kFixSpalten) == 0) {
        layout.fixSpalten = 0;
    }
    layout.fixJedeSeite = Zahl(zahlen, CFensterUFolg::kFixJedeSeite) != 0;
    const int proSeite = Zahl(zahlen, CFensterUFolg::kSpaltenJeSeite) > 0 ? Zahl(zahlen, CFensterUFolg::kSpaltenJeSeite)
                                                                          : kStandardSpalten;
    layout.spalten = std::max(0, std::min(bereich.letzteSpalte - bereich.ersteSpalte + 1, proSeite));
    layout.zellBreite = std::max(0, Zahl(zahlen, CFensterUFolg::kZellBreite));
    layout.kopfVariante = Zahl(zahlen, CFensterUFolg::kKopfVariante);
    return layout;
}

CUFolgBericht::CUFolgBericht(std::string titel, std::vector<std::vector<std::string>> zellen,
                             const SUFolgBereich& bereich, const UFolgDruckZahlen& zahlen, char art,
                             const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift),
      m_strTitelText(std::move(titel)),
      m_aZellen(std::move(zellen)),
      m_Bereich(bereich),
      m_aZahlen(zahlen),
      m_cArt(art),
      m_Gedruckt(bereich)
{
}

std::string CUFolgBericht::Text(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= static_cast<int>(m_aZellen.size())) return {};
    const auto& reihe = m_aZellen[static_cast<std::size_t>(zeile)];
    return spalte >= 0 && spalte < static_cast<int>(reihe.size()) ? reihe[static_cast<std::size_t>(spalte)]
                                                                  : std::string();
}

void CUFolgBericht::Aufbauen()
{
    m_strTitel = m_strTitelText;
    m_Gedruckt = m_Bereich;
    m_Layout = UFolgDruckLayoutBerechnen(m_aZahlen, m_cArt, m_Gedruckt);
    DruckTeileAnlegen(*this, m_Layout.kopfVariante, m_nKopf, m_nRumpf);
    // Columns in front of the fixed count repeat on every page of a wide
    // list; without the choice they print once, as the first columns.
    SetFixSpalten(m_Layout.fixJedeSeite ? m_Layout.fixSpalten : 0);
    m_aKopf.clear();
    m_aRumpf.clear();
    for (int i = 0; i < m_Layout.fixSpalten + m_Layout.spalten; ++i) {
        m_aKopf.push_back(DruckZelle(*this, m_nKopf, m_Layout.zellBreite));
        m_aRumpf.push_back(DruckZelle(*this, m_nRumpf, m_Layout.zellBreite));
    }
}

// The fixed columns first, then the block's columns from `blockStart`;
// cells behind the range stay empty.
void CUFolgBericht::ZeileSetzen(const std::vector<int>& zellen, int zeile, int blockStart)
{
    for (int i = 0; i < static_cast<int>(zellen.size()); ++i) {
        const int spalte = i < m_Layout.fixSpalten ? i : blockStart + i - m_Layout.fixSpalten;
        const bool drin = i < m_Layout.fixSpalten || spalte <= m_Gedruckt.letzteSpalte;
        SetText(zellen[static_cast<std::size_t>(i)], drin ? Text(zeile, spalte) : std::string());
    }
}

void CUFolgBericht::Abschliessen()
{
    if (m_aRumpf.empty()) return;
    const int schritt = std::max(m_Layout.spalten, 1);
    bool ersterBlock = true;
    for (int start = m_Gedruckt.ersteSpalte; ersterBlock || start <= m_Gedruckt.letzteSpalte; start += schritt) {
        ZeileSetzen(m_aKopf, 0, start);
        bool ersteZeile = true;
        for (int zeile = m_Gedruckt.ersteZeile; zeile <= m_Gedruckt.letzteZeile; ++zeile) {
            ZeileSetzen(m_aRumpf, zeile, start);
            const bool neueSeite = ersteZeile && !ersterBlock;
            NeueZeile(m_nRumpf, liste::kNzTexteLeeren | (neueSeite ? liste::kNzUmbruch : 0U));
            ersteZeile = false;
        }
        ersterBlock = false;
        if (m_Layout.spalten == 0) break;
    }
}
