#include "model/untschueler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/zeigermenge.h"
#include "model/student.h"
#include "model/unt.h"

void CUntSchueler::CopyFrom(const CUntSchueler& quelle)
{
    m_apStudenten = quelle.m_apStudenten;
    m_nLeer = quelle.m_nLeer;
    m_nMinimum = quelle.m_nMinimum;
    m_nMaximum = quelle.m_nMaximum;
}

bool CUntSchueler::IsGleich(const CUntSchueler* a, const CUntSchueler* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return a->m_nLeer == b->m_nLeer && a->m_nMinimum == b->m_nMinimum && a->m_nMaximum == b->m_nMaximum &&
           PtrArraySameSet(a->m_apStudenten, b->m_apStudenten, 0);
}

void CUntSchueler::Detach(const CUnt& unt)
{
    if (unt.IsGeloescht()) {
        // The choice keeps its subject and stored number, so that the
        // student's course search can link it again.
        const std::vector<CStudent*> studenten = m_apStudenten;
        for (CStudent* student : studenten) {
            if (student == nullptr) continue;
            std::vector<CWal*> verwaist;
            for (const auto* liste : {&student->m_apWahlen, &student->m_apWahlenPerioden}) {
                for (const auto& wal : *liste) {
                    if (wal->m_pKurs != &unt) continue;
                    wal->m_pKurs = nullptr;
                    if (wal->m_nSchluessel == 0) PtrArrayAddUnique(verwaist, wal.get());
                }
            }
            for (CWal* wal : verwaist) student->DeleteWahl(wal);
            std::erase(student->m_apUnterrichte, &unt);
        }
    }
    m_apStudenten.clear();
    m_nMinimum = 0;
    m_nMaximum = 0;
}

CStudent* StudentKollision(const CUnt& a, const CUnt& b)
{
    if (a.m_pSchueler == nullptr || b.m_pSchueler == nullptr) return nullptr;
    return PtrArrayFirstCommon(a.m_pSchueler->m_apStudenten, b.m_pSchueler->m_apStudenten);
}
