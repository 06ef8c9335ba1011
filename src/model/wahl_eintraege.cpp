// A choice's alternatives and reserve courses: finding, adding and removing
// entries, and moving the choice into another period.

#include <algorithm>

#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untperioden.h"
#include "model/wal.h"

namespace {

bool IstEintrag(const CWalEintrag& eintrag, const CUnt* unt, const CFa* fach)
{
    return eintrag.m_pKurs == unt && eintrag.m_pFa == fach;
}

// The student's choices changed: queued for the database (nothing for no
// student or outside database mode).
void WahlAenderungMelden(CStudent* student)
{
    if (student != nullptr) {
        CDb::UpdateDb(*student, CDb::kAktionStudent, CDb::kUnterStudentKurse, CDb::kModusAendern, 0);
    }
}

int EintragAnhaengen(std::vector<CWalEintrag>& eintraege, CUnt* unt, CFa* fach, CStudent* student)
{
    CWalEintrag eintrag;
    eintrag.m_nUntNummer = unt != nullptr ? unt->m_nNummer : 0;
    eintrag.m_pKurs = unt;
    eintrag.m_pFa = fach;
    eintrag.m_nFlags = 1;
    eintraege.push_back(eintrag);
    WahlAenderungMelden(student);
    return static_cast<int>(eintraege.size()) - 1;
}

int EintragEntfernen(std::vector<CWalEintrag>& eintraege, const CUnt* unt, const CFa* fach, CStudent* student)
{
    const auto stelle = std::find_if(eintraege.begin(), eintraege.end(),
                                     [&](const CWalEintrag& e) { return IstEintrag(e, unt, fach); });
    if (stelle == eintraege.end()) return -1;
    const auto index = static_cast<int>(stelle - eintraege.begin());
    eintraege.erase(stelle);
    WahlAenderungMelden(student);
    return index;
}

// The lesson's copy in the period, found by the lesson's number (the stored
// number for a missing lesson).
CUnt* KopieInPeriode(const CUnt* unt, std::int32_t nummer, int periode)
{
    return GetUntPer(unt != nullptr ? unt->m_nNummer : nummer, periode);
}

}  // namespace

CWalEintrag* CWal::FindAlternative(const CUnt* unt, const CFa* fach)
{
    const auto stelle = std::find_if(m_aEintraege.begin(), m_aEintraege.end(),
                                     [&](const CWalEintrag& e) { return IstEintrag(e, unt, fach); });
    return stelle != m_aEintraege.end() ? &*stelle : nullptr;
}

int CWal::IndexOfEintrag(const std::vector<CWalEintrag>& eintraege, const CKurs& kurs)
{
    const auto stelle = std::find_if(eintraege.begin(), eintraege.end(),
                                     [&](const CWalEintrag& e) { return IstEintrag(e, kurs.m_pUnt, kurs.m_pFa); });
    return stelle != eintraege.end() ? static_cast<int>(stelle - eintraege.begin()) : -1;
}

bool CWal::AlleAlternativenGeloescht() const
{
    return std::all_of(m_aEintraege.begin(), m_aEintraege.end(),
                       [](const CWalEintrag& e) { return e.m_pKurs == nullptr || e.m_pKurs->IsGeloescht(); });
}

int CWal::AddAlternative(CUnt* unt, CFa* fach, CStudent* student) { return EintragAnhaengen(m_aEintraege, unt, fach, student); }

int CWal::RemoveAlternative(const CUnt* unt, const CFa* fach, CStudent* student)
{
    return EintragEntfernen(m_aEintraege, unt, fach, student);
}

int CWal::AddReserve(CUnt* unt, CFa* fach, CStudent* student) { return EintragAnhaengen(m_aUnterEintraege, unt, fach, student); }

int CWal::RemoveReserve(const CUnt* unt, const CFa* fach, CStudent* student)
{
    return EintragEntfernen(m_aUnterEintraege, unt, fach, student);
}

void CWal::SetPeriode(int periode)
{
    m_nPeriode = periode;
    m_pKurs = KopieInPeriode(m_pKurs, m_nUntNummer, periode);
    for (auto* eintraege : {&m_aEintraege, &m_aUnterEintraege}) {
        for (CWalEintrag& eintrag : *eintraege) eintrag.m_pKurs = KopieInPeriode(eintrag.m_pKurs, eintrag.m_nUntNummer, periode);
    }
}
