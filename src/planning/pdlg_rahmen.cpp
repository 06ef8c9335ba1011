// The frames of the planning grid: the current slot's, the selected hours'
// and the drop target's, as the grid view draws them.

#include <algorithm>

#include "model/zrstunde.h"
#include "planning/pdlg.h"

namespace {

// The rows of the control that shows the grid.
int PDlgRahmenZeilen(const CPDlg& grid)
{
    if (grid.IstDialogArt()) return std::max(3, grid.GetZeilenBenutzt());
    return grid.GetRaster().m_nStundenProTag + 1;
}

}  // namespace

std::optional<CPDlgRahmen> CPDlg::RahmenBereich(int zeile, int spalte, std::uint32_t farbe) const
{
    if (spalte <= 0) return std::nullopt;
    const int laenge = std::max(1, m_nAuswahlLaenge);
    CPDlgRahmen rahmen;
    rahmen.nFarbe = farbe;
    rahmen.bDick = true;
    if (m_bDialogArt) {
        rahmen.nZeile1 = kErsteDatenZeile;
        rahmen.nZeile2 = std::max(kErsteDatenZeile, m_nBlockEnde - 1);
        rahmen.nSpalte1 = spalte;
        rahmen.nSpalte2 = spalte + laenge - 1;
        rahmen.bKopf = true;
    } else {
        rahmen.nZeile1 = zeile;
        rahmen.nZeile2 = zeile + laenge - 1;
        rahmen.nSpalte1 = rahmen.nSpalte2 = spalte;
    }
    int spalten = 0;
    int feste = 0;
    int erste = 0;
    GetGridSize(spalten, feste, erste);
    if (rahmen.nZeile1 < 1 || rahmen.nZeile2 >= PDlgRahmenZeilen(*this) || rahmen.nSpalte2 >= spalten) return std::nullopt;
    return rahmen;
}

std::uint32_t CPDlg::ZielFarbe(int zeile, int spalte) const
{
    const int laenge = std::max(1, m_nAuswahlLaenge);
    const auto frei = [](const CPDlgFeld& feld) { return feld.aMarken[0] == ' ' && feld.aMarken[1] == ' '; };
    if (m_bDialogArt) {
        // A slot ranked in the lesson row.
        const int slot = CellToSlot(kErsteDatenZeile, spalte);
        if (slot == 0 || kErsteDatenZeile >= m_nZeilenBenutzt) return kZielFarbe;
        const CPDlgFeld& feld = Feld(kErsteDatenZeile, slot);
        return feld.aMarken[0] == '!' || feld.aMarken[1] == '!' ? kZielFreiFarbe : kZielFarbe;
    }
    if (m_nAuswahlLaenge == 0) return kZielFreiFarbe;
    for (int k = 0; k < laenge; ++k) {
        const int slot = CellToSlot(zeile + k, spalte);
        if (slot == 0 || !frei(Feld(0, slot))) return kZielFarbe;
    }
    return kZielFreiFarbe;
}

std::vector<CPDlgRahmen> CPDlg::GetSlotRahmen() const
{
    std::vector<CPDlgRahmen> rahmen;
    if (m_nAktSlot < 1 || m_nAktSlot > GetPeriodenSpalten()) return rahmen;
    int spalten = 0;
    int feste = 0;
    int erste = 0;
    GetGridSize(spalten, feste, erste);
    const int zeilen = PDlgRahmenZeilen(*this);
    int spalte = 0;
    int zeile = 0;
    SlotToCell(m_nAktSlot, spalte, zeile);
    if (!m_bDialogArt) {
        if (zeile >= 1 && zeile < zeilen && spalte >= 1 && spalte < spalten) {
            rahmen.push_back({zeile, spalte, zeile, spalte, kSlotRahmenFarbe, false, false, false});
        }
        return rahmen;
    }
    zeile = m_nAktZeile;
    if (zeile < kErsteDatenZeile || zeile >= zeilen || spalte >= spalten) return rahmen;
    // A line before every first period of a day but the current one.
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        const CZrStunde* stunde = GetSlotRecord(slot);
        if (slot == m_nAktSlot || stunde == nullptr || (stunde->m_nMarken & kTagAnfang) != kTagAnfang) continue;
        rahmen.push_back({0, slot + 1, zeilen - 1, slot + 1, kTagesLinienFarbe, false, true, false});
    }
    if (!m_bAuswahl) {
        rahmen.push_back({zeile, 1, zeile, spalten - 1, kSlotRahmenFarbe, false, false, false});
        if (!m_bMinuten) rahmen.push_back({1, spalte, zeilen - 1, spalte, kSlotRahmenFarbe, false, false, false});
    }
    rahmen.push_back({zeile, spalte, zeile, spalte, kSlotRahmenFarbe, true, false, false});
    return rahmen;
}

std::vector<CPDlgRahmen> CPDlg::GetRahmen() const
{
    std::vector<CPDlgRahmen> rahmen = GetSlotRahmen();
    if (m_AuswahlRahmen) rahmen.push_back(*m_AuswahlRahmen);
    if (m_ZielRahmen) rahmen.push_back(*m_ZielRahmen);
    return rahmen;
}
