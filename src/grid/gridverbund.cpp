// Merged cells: equal neighbouring texts of a merging row join into one
// caption across columns; equal texts above each other in a merging column
// join into one cell across rows. Mode 5 merges only fixed cells, modes 0
// and 6 merge nothing. Empty cells never merge.
#include "grid/gridkern.h"

namespace {

bool Verbindet(int modus)
{
    return modus != grid::kVerbindenNie && modus != grid::kVerbindenUeberlauf && modus != 7;
}

}  // namespace

std::vector<CGridBereich> CGridKern::VerbundBereiche() const { return Verbund().Bereiche(); }

std::vector<CGridBereich> CGridKern::VerbundBerechnen() const
{
    std::vector<CGridBereich> bereiche;
    if (!Verbindet(m_nVerbinden))
        return bereiche;
    const int zeilen = GetRows();
    const int spalten = GetCols();
    const bool nurFest = m_nVerbinden == grid::kVerbindenFest;
    const auto darf = [&](int z, int s) {
        return !TextRef(z, s).empty() && (!nurFest || z < m_nFesteZeilen || s < m_nFesteSpalten);
    };
    std::vector<char> belegt(static_cast<std::size_t>(zeilen) * static_cast<std::size_t>(spalten), 0);
    const auto frei = [&](int z, int s) {
        return !belegt[static_cast<std::size_t>(z) * static_cast<std::size_t>(spalten) + static_cast<std::size_t>(s)];
    };
    for (int z = 0; z < zeilen; ++z) {
        for (int s = 0; s < spalten; ++s) {
            if (!frei(z, s) || !darf(z, s))
                continue;
            const std::string& text = TextRef(z, s);
            int s2 = s;
            if (GetMergeRow(z))
                while (s2 + 1 < spalten && frei(z, s2 + 1) && darf(z, s2 + 1) && TextRef(z, s2 + 1) == text)
                    ++s2;
            // downwards only while every column of the run merges and the
            // row below holds the same run
            int z2 = z;
            const auto gleicheZeile = [&](int unten) {
                for (int t = s; t <= s2; ++t)
                    if (!GetMergeCol(t) || !frei(unten, t) || !darf(unten, t) || TextRef(unten, t) != text)
                        return false;
                return (s == 0 || TextRef(unten, s - 1) != text || !GetMergeRow(unten)) &&
                       (s2 + 1 >= spalten || TextRef(unten, s2 + 1) != text || !GetMergeRow(unten));
            };
            while (z2 + 1 < zeilen && gleicheZeile(z2 + 1))
                ++z2;
            if (s2 == s && z2 == z)
                continue;
            for (int a = z; a <= z2; ++a)
                for (int b = s; b <= s2; ++b)
                    belegt[static_cast<std::size_t>(a) * static_cast<std::size_t>(spalten) + static_cast<std::size_t>(b)] = 1;
            bereiche.push_back(CGridBereich{z, s, z2, s2});
        }
    }
    return bereiche;
}

const CGridVerbundIndex& CGridKern::Verbund() const
{
    if (!m_Verbund)
        m_Verbund.emplace(VerbundBerechnen());
    return *m_Verbund;
}

CGridBereich CGridKern::VerbundBereich(int zeile, int spalte) const
{
    if (Verbindet(m_nVerbinden))
        if (const CGridBereich* b = Verbund().Finden(zeile, spalte))
            return *b;
    return CGridBereich{zeile, spalte, zeile, spalte};
}
