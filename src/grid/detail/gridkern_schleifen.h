#pragma once
// The loops of the grid's store over the rows or columns an index names and
// over the cells current-cell formatting reaches; for its own sources only.

#include "grid/gridkern.h"

template <class F>
void CGridKern::FuerZeilen(int zeile, F f)
{
    if (zeile == -1) {
        for (auto& z : m_Zeilen)
            f(z);
    } else if (ZeileGueltig(zeile)) {
        f(m_Zeilen[static_cast<std::size_t>(zeile)]);
    }
}

template <class F>
void CGridKern::FuerSpalten(int spalte, F f)
{
    if (spalte == -1) {
        for (auto& s : m_Spalten)
            f(s);
    } else if (SpalteGueltig(spalte)) {
        f(m_Spalten[static_cast<std::size_t>(spalte)]);
    }
}

template <class F>
void CGridKern::FuerFormatZellen(F f)
{
    if (m_nFuellen == grid::kFuellenBereich) {
        const CGridBereich b = Auswahl();
        for (int z = b.nZeile1; z <= b.nZeile2; ++z)
            for (int s = b.nSpalte1; s <= b.nSpalte2; ++s)
                if (auto* zelle = Zelle(z, s))
                    f(*zelle);
        Melden(Aenderung::Inhalt);
    } else if (auto* zelle = Zelle(m_nZeile, m_nSpalte)) {
        f(*zelle);
        Melden(Aenderung::Zelle, m_nZeile, m_nSpalte);
    }
}
