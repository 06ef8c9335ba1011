#include "report/klausurmatrixbericht.h"

#include <utility>

#include "base/texttabelle.h"

namespace {

constexpr std::uint32_t kKlausurMatrixSpalte = 0x40000;  // a rule at the right

}  // namespace

CKlausurMatrixBericht::CKlausurMatrixBericht(const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift)
{
    SetSeitenText(LinguaText(1654, 1) + " %3d");
    m_strTitel = LinguaText(35014, 1);
}

void CKlausurMatrixBericht::SetInhalt(std::vector<std::string> spalten, std::vector<std::vector<std::string>> zeilen)
{
    m_aSpalten = std::move(spalten);
    m_aZeilen = std::move(zeilen);
}

void CKlausurMatrixBericht::Aufbauen()
{
    // The exam matrix hands its columns as shown: the label column, one
    // column per printed course and the distinct students; its rows are
    // teacher, classes, writing, remaining, all students and collisions.
    SetFixSpalten(1);
    m_nKopfTeil = Teil(1, 8);
    m_nZeilenTeil = Teil(1, 1);
    m_aZellen.clear();
    for (std::size_t i = 0; i < m_aSpalten.size(); ++i) {
        const int kopf = NeueZelle(m_nKopfTeil, i == 0 ? 1 : 0);
        m_aZellen.push_back(NeueZelle(m_nZeilenTeil, i == 0 ? 1 : 0));
        SetZellFormat(kopf, 0, kKlausurMatrixSpalte);
        SetZellFormat(m_aZellen.back(), 0, kKlausurMatrixSpalte);
        SetText(kopf, m_aSpalten[i]);
    }
}

void CKlausurMatrixBericht::Abschliessen()
{
    AddHtmlIndex(m_strTitel, m_strTitel);
    for (const auto& zeile : m_aZeilen) {
        // A row never writes more cells than the matrix has columns.
        for (std::size_t i = 0; i < zeile.size() && i < m_aZellen.size(); ++i) SetText(m_aZellen[i], zeile[i]);
        NeueZeile(m_nZeilenTeil, kZeileMatrix);
    }
}
