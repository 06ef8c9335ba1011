// Rows and columns as a whole: adding, removing, finding, moving, and the
// selection of cells and of list rows.
#include <algorithm>

#include "grid/gridkern.h"
#include "grid/detail/gridkern_schleifen.h"

namespace {

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Moves element `von` of v to index `nach`, the others closing up.
template <class T>
void Verschieben(std::vector<T>& v, std::size_t von, std::size_t nach)
{
    if (von < nach)
        std::rotate(v.begin() + static_cast<std::ptrdiff_t>(von), v.begin() + static_cast<std::ptrdiff_t>(von) + 1,
                    v.begin() + static_cast<std::ptrdiff_t>(nach) + 1);
    else if (nach < von)
        std::rotate(v.begin() + static_cast<std::ptrdiff_t>(nach), v.begin() + static_cast<std::ptrdiff_t>(von),
                    v.begin() + static_cast<std::ptrdiff_t>(von) + 1);
}

}  // namespace

void CGridKern::AddItem(std::string_view zeile, int index)
{
    CGridZeile neu;
    neu.zellen.resize(m_Spalten.size());
    for (std::size_t s = 0; s < neu.zellen.size() && !zeile.empty(); ++s) {
        const auto tab = zeile.find('\t');
        neu.zellen[s].strText = zeile.substr(0, tab);
        zeile = tab == std::string_view::npos ? std::string_view() : zeile.substr(tab + 1);
    }
    if (index < 0 || index > GetRows())
        index = GetRows();
    m_Zeilen.insert(m_Zeilen.begin() + index, std::move(neu));
    AuswahlBegrenzen();
    Melden(Aenderung::Struktur);
}

void CGridKern::RemoveItem(int index)
{
    if (index < 0)
        index = GetRows() - 1;
    if (!ZeileGueltig(index))
        return;
    m_Zeilen.erase(m_Zeilen.begin() + index);
    if (m_nFesteZeilen > GetRows())
        m_nFesteZeilen = GetRows();
    AuswahlBegrenzen();
    Melden(Aenderung::Struktur);
}

int CGridKern::FindRow(const CGridWert& wert, int ab, int spalte, bool gross, bool ganz) const
{
    if (ab < 0)
        ab = m_nFesteZeilen;
    const std::string gesucht = wert.AlsText();
    for (int z = ab; z < GetRows(); ++z) {
        const auto& zeile = m_Zeilen[static_cast<std::size_t>(z)];
        if (spalte < 0) {
            if (wert.GetTyp() == CGridWert::Typ::Zeiger ? zeile.daten.AlsZeiger() == wert.AlsZeiger()
                                                        : (!zeile.daten.IsLeer() && zeile.daten.AlsText() == gesucht))
                return z;
            continue;
        }
        if (!SpalteGueltig(spalte))
            return -1;
        std::string_view text = zeile.zellen[static_cast<std::size_t>(spalte)].strText;
        if (!ganz)
            text = text.substr(0, gesucht.size());
        if (gross ? text == gesucht : GleichOhneFall(text, gesucht))
            return z;
    }
    return -1;
}

void CGridKern::SetRowPosition(int zeile, int position)
{
    if (!ZeileGueltig(zeile) || !ZeileGueltig(position))
        return;
    Verschieben(m_Zeilen, static_cast<std::size_t>(zeile), static_cast<std::size_t>(position));
    Melden(Aenderung::Struktur);
}

void CGridKern::SetColPosition(int spalte, int position)
{
    if (!SpalteGueltig(spalte) || !SpalteGueltig(position))
        return;
    Verschieben(m_Spalten, static_cast<std::size_t>(spalte), static_cast<std::size_t>(position));
    for (auto& zeile : m_Zeilen)
        Verschieben(zeile.zellen, static_cast<std::size_t>(spalte), static_cast<std::size_t>(position));
    Melden(Aenderung::Struktur);
}

// ---- selection ----

void CGridKern::SetSelectionMode(int art)
{
    m_nAuswahlArt = art;
    Melden(Aenderung::Auswahl);
}

void CGridKern::SetAllowBigSelection(bool an)
{
    SetOption(65, an);
}

void CGridKern::SetAllowSelection(bool an)
{
    m_bAuswahlErlaubt = an;
}

bool CGridKern::GetIsSelected(int zeile) const
{
    return ZeileGueltig(zeile) && m_Zeilen[static_cast<std::size_t>(zeile)].bAusgewaehlt;
}

void CGridKern::SetIsSelected(int zeile, bool an)
{
    FuerZeilen(zeile, [an](CGridZeile& z) { z.bAusgewaehlt = an; });
    Melden(Aenderung::Auswahl);
}

int CGridKern::GetSelectedRows() const
{
    return static_cast<int>(
        std::count_if(m_Zeilen.begin(), m_Zeilen.end(), [](const CGridZeile& z) { return z.bAusgewaehlt; }));
}

int CGridKern::GetSelectedRow(int index) const
{
    for (int z = 0; z < GetRows(); ++z)
        if (m_Zeilen[static_cast<std::size_t>(z)].bAusgewaehlt && index-- == 0)
            return z;
    return -1;
}

void CGridKern::ListenKlick(int zeile, bool strg)
{
    if (!ZeileGueltig(zeile) || zeile < m_nFesteZeilen)
        return;
    auto& gewaehlt = m_Zeilen[static_cast<std::size_t>(zeile)].bAusgewaehlt;
    if (strg) {
        gewaehlt = !gewaehlt;
    } else {
        for (auto& z : m_Zeilen)
            z.bAusgewaehlt = false;
        gewaehlt = true;
    }
    Melden(Aenderung::Auswahl);
}

void CGridKern::Select(int zeile1, int spalte1, int zeile2, int spalte2)
{
    if (!ZeileGueltig(zeile1) || !SpalteGueltig(spalte1))
        return;
    m_nZeile = zeile1;
    m_nSpalte = spalte1;
    m_nZeileSel = ZeileGueltig(zeile2) ? zeile2 : zeile1;
    m_nSpalteSel = SpalteGueltig(spalte2) ? spalte2 : spalte1;
    Melden(Aenderung::Auswahl);
}

void CGridKern::GetSelection(int& zeile1, int& spalte1, int& zeile2, int& spalte2) const
{
    const CGridBereich b = Auswahl();
    zeile1 = b.nZeile1;
    spalte1 = b.nSpalte1;
    zeile2 = b.nZeile2;
    spalte2 = b.nSpalte2;
}

CGridBereich CGridKern::Auswahl() const
{
    return CGridBereich{std::min(m_nZeile, m_nZeileSel), std::min(m_nSpalte, m_nSpalteSel),
                        std::max(m_nZeile, m_nZeileSel), std::max(m_nSpalte, m_nSpalteSel)};
}

bool CGridKern::IstMarkiert(int zeile, int spalte) const
{
    if (zeile < m_nFesteZeilen || spalte < m_nFesteSpalten)
        return false;
    switch (m_nAuswahlArt) {
    case grid::kAuswahlListe: return GetIsSelected(zeile);
    case grid::kAuswahlZeilen: return zeile == m_nZeile;
    default: {
        const CGridBereich b = Auswahl();
        return (zeile != m_nZeile || spalte != m_nSpalte) && zeile >= b.nZeile1 && zeile <= b.nZeile2 &&
               spalte >= b.nSpalte1 && spalte <= b.nSpalte2;
    }
    }
}
