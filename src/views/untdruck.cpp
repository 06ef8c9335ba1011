#include "views/untdruck.h"

#include <string>

#include "base/texttabelle.h"
#include "base/werttext.h"
#include "model/element.h"
#include "report/liste.h"
#include "views/wertzeilenlu.h"

namespace {

constexpr std::uint32_t kUntDruckGroesse = 0x2;
constexpr std::uint32_t kUntDruckFett = 0x4;
constexpr std::uint32_t kUntDruckSpalte = 0x40000;

// The nine columns of the value list and their headings.
constexpr std::array<int, 9> kUntDruckWertTexte = {19054, 1053, 1051, 1010, 11206, 1000, 11057, 11058, 11059};

}  // namespace

CUntDruck::CUntDruck(CListe& liste, CMaske* maske, int argument) : m_Liste(liste), m_pMaske(maske), m_nArgument(argument)
{
}

void CUntDruck::WertListeAnlegen()
{
    m_nKopfTeil = m_Liste.Teil(1, 4);
    m_Liste.SetTeilFormat(m_nKopfTeil, 1, 1, 0xF7000003);
    m_aKopfZellen[0] = m_Liste.NeueZelle(m_nKopfTeil, 0);
    m_Liste.SetZellFormat(m_aKopfZellen[0], 200, kUntDruckGroesse | kUntDruckFett);
    m_aKopfZellen[1] = m_Liste.NeueZelle(m_nKopfTeil, 0);
    m_Liste.SetZellFormat(m_aKopfZellen[1], 150, kUntDruckGroesse);

    m_nSpaltenKopf = m_Liste.Teil(1, 8);
    m_nZeilenTeil = m_Liste.Teil(1, 1);
    m_Liste.SetTeilFormat(m_nZeilenTeil, 0, 0, 0xF7000010);
    for (std::size_t i = 0; i < kUntDruckWertTexte.size(); ++i) NeueWertSpalte(static_cast<int>(i), kUntDruckWertTexte[i]);

    m_nSummenTeil = m_Liste.Teil(2, 1);
    m_Liste.SetTeilFormat(m_nSummenTeil, 1, 1, 0xF7000003);
    for (std::size_t i = 0; i < m_aSummenZellen.size(); ++i) {
        m_aSummenZellen[i] = m_Liste.NeueZelle(m_nSummenTeil, 0);
        if (i % 2 == 0) m_Liste.SetZellFormat(m_aSummenZellen[i], 150, kUntDruckGroesse | kUntDruckFett);
    }
}

void CUntDruck::NeueWertSpalte(int index, int textNr)
{
    if (index < 0 || index >= kSpaltenZellen) return;
    const auto i = static_cast<std::size_t>(index);
    m_aSpalten[i] = m_Liste.NeueZelle(m_nZeilenTeil, 0);
    m_Liste.SetZellFormat(m_aSpalten[i], 0, kUntDruckSpalte);
    m_aKopfSpalten[i] = m_Liste.NeueZelle(m_nSpaltenKopf, 0);
    m_Liste.SetZellFormat(m_aKopfSpalten[i], 0, kUntDruckSpalte);
    m_Liste.SetText(m_aKopfSpalten[i], LinguaText(textNr, 2));
}

void CUntDruck::WertZeileDrucken(const CWertZeileLU& zeile, std::uint32_t flags)
{
    const std::vector<std::string> spalten = zeile.DruckSpalten();
    for (std::size_t i = 0; i < spalten.size(); ++i) m_Liste.SetText(m_aSpalten[i], spalten[i]);
    m_Liste.NeueZeile(m_nZeilenTeil, flags);
}

void CUntDruck::ElementBeginnen(const CElement& element)
{
    m_Liste.SetText(m_aKopfZellen[0], element.m_strName);
    m_Liste.SetText(m_aKopfZellen[1], element.m_strLangname);
}

void CUntDruck::SummenZeile(int summe)
{
    m_Liste.SetText(m_aSummenZellen[3], LinguaText(11059, 2));
    m_Liste.SetText(m_aSummenZellen[4], FormatWert(summe, 3));
    m_Liste.NeueZeile(m_nSummenTeil, 0);
}
