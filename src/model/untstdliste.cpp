#include "model/untstdliste.h"

#include "model/detail/untsatzspalten.h"

void CUntStdListe::CopyKopf(const CUntStdListe& quelle)
{
    m_nKopf1 = quelle.m_nKopf1;
    m_nSpanne = quelle.m_nSpanne;
    m_nKopf2 = quelle.m_nKopf2;
    m_nKopf3 = quelle.m_nKopf3;
    m_nMinuten = quelle.m_nMinuten;
    m_nMinutenGesamt = quelle.m_nMinutenGesamt;
    m_nPauseVor = quelle.m_nPauseVor;
    m_nPauseNach = quelle.m_nPauseNach;
    m_nMinutenProStd = quelle.m_nMinutenProStd;
}

void CUntStdListe::CopyFrom(const CUntStdListe& quelle)
{
    Reset();
    CopyKopf(quelle);
    m_apStd.reserve(quelle.m_apStd.size());
    for (const auto& std : quelle.m_apStd) Add(*std);
}

bool CUntStdListe::IsEqual(const CUntStdListe& other) const
{
    return m_nKopf1 == other.m_nKopf1 && m_nSpanne == other.m_nSpanne && m_nKopf2 == other.m_nKopf2 &&
           m_nKopf3 == other.m_nKopf3 && m_nMinuten == other.m_nMinuten && m_nMinutenGesamt == other.m_nMinutenGesamt;
}

CUntStd& CUntStdListe::Add(const CUntStd& std)
{
    m_apStd.push_back(std::make_unique<CUntStd>(std));
    return *m_apStd.back();
}

int CUntStdListe::VerplanteMinuten() const
{
    int summe = 0;
    for (const auto& std : m_apStd) {
        if (std != nullptr && std->HatTag()) summe += std->m_nLaenge * untsatz::kMinutenProSchritt;
    }
    return summe;
}
