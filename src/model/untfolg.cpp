#include "model/untfolg.h"

#include "base/bytemenge.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/unt.h"

namespace {

constexpr int kTextUnterrichtsfolge = 11503;  // "Unterrichtsfolge"

}  // namespace

void CUntFolg::CopyFrom(const CUntFolg& quelle)
{
    AssignName(quelle);
    m_nFlags1 = quelle.m_nFlags1;
    m_nInaktiv = quelle.m_nInaktiv;
    m_cArt = quelle.m_cArt;
    m_nPeriode = quelle.m_nPeriode;
    m_nGleichzeitig = quelle.m_nGleichzeitig;
    m_nKomplett = quelle.m_nKomplett;
    m_nKlassenSchueler = quelle.m_nKlassenSchueler;
    m_nListenSchueler = quelle.m_nListenSchueler;
    m_aWeitere = quelle.m_aWeitere;
    m_apUnterrichte = quelle.m_apUnterrichte;
}

std::string CUntFolg::GetText(int flags) const
{
    if ((flags & 1) == 0) return m_strName;
    return LinguaText(kTextUnterrichtsfolge, 1) + ": " + m_strName;
}

CUnt* CUntFolg::NextUnt()
{
    if (m_nPosition >= m_apUnterrichte.size()) return nullptr;
    return m_apUnterrichte[m_nPosition++];
}

void CUntFolg::UpdateKlassen()
{
    m_aKlassen.clear();
    std::vector<std::uint8_t> indexe;
    for (const CUnt* unt : m_apUnterrichte) {
        if (unt == nullptr) continue;
        unt->GetKlaIndexes(indexe);
        for (const std::uint8_t index : indexe) ByteArrayAddUnique(m_aKlassen, index);
    }
}

CUntFolgIter::CUntFolgIter(char art) : m_pListe(&TheDaten().m_apUntFolgen), m_cArt(art) {}

CUntFolg* CUntFolgIter::Next(int flags)
{
    while (m_nPosition < m_pListe->size()) {
        CUntFolg* folge = (*m_pListe)[m_nPosition++].get();
        if (folge == nullptr) continue;
        if (m_cArt > '0' && folge->m_cArt != m_cArt) continue;
        if (folge->IsGeloescht() && (flags & kMitGeloeschten) == 0) continue;
        if ((flags & kOhneEinzelne) != 0 && folge->m_apUnterrichte.size() < 2) continue;
        return folge;
    }
    return nullptr;
}
