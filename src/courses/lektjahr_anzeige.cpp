// What the course-year change window shows besides the rows: the enabled
// toolbar commands, the highlights that follow the current row, and the
// detail rows of the current lesson.

#include <algorithm>

#include "courses/lektjahr_wechsel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

bool LektJahrVerknuepft(const CStudent& student, const CJahrWUnt& unt)
{
    const CWal* wal = student.GetWahlFuerKurs(unt.m_pUnt, unt.m_pFa);
    return wal != nullptr && wal->m_pKurs == unt.m_pUnt;
}

}  // namespace

bool CJahrWechsel::BefehlAktiv(int befehl, bool recht, std::size_t gewaehlt, std::size_t zeile) const
{
    if (!recht) return false;
    if (befehl == kBefehlLoeschen || befehl == kBefehlZurueck) return true;
    if (befehl != kBefehlHochstufen && befehl != kBefehlKopieren) return false;
    if (m_pVorjahr == nullptr) return false;
    if (m_nAktivesGrid == 2) {
        if (befehl == kBefehlKopieren) return false;
        if (gewaehlt == 1 && zeile < m_apStudentZeilen.size()) {
            return m_apStudentZeilen[zeile]->m_pStudent->m_pKlasse == m_pVorjahr;
        }
        return true;
    }
    if (gewaehlt == 1 && zeile < m_apUntZeilen.size()) {
        const CJahrWUnt& unt = *m_apUntZeilen[zeile];
        return unt.m_pAktuell == m_pVorjahr && !unt.Hat(CJahrWUnt::kLoeschen);
    }
    return true;
}

std::vector<bool> CJahrWechsel::StudentenMitKurs(const CJahrWUnt& unt) const
{
    std::vector<bool> hell;
    hell.reserve(m_apStudentZeilen.size());
    for (const CJahrWStudent* s : m_apStudentZeilen) hell.push_back(LektJahrVerknuepft(*s->m_pStudent, unt));
    return hell;
}

std::vector<bool> CJahrWechsel::KurseDesStudenten(const CJahrWStudent& student) const
{
    std::vector<bool> hell;
    hell.reserve(m_apUntZeilen.size());
    for (const CJahrWUnt* u : m_apUntZeilen) hell.push_back(LektJahrVerknuepft(*student.m_pStudent, *u));
    return hell;
}

std::vector<const CJahrWUnt*> CJahrWechsel::GleicherUnterricht(const CJahrWUnt& unt) const
{
    std::vector<const CJahrWUnt*> zeilen;
    for (const CJahrWUnt& r : m_aUnt) {
        if (r.m_pUnt == unt.m_pUnt) zeilen.push_back(&r);
    }
    return zeilen;
}
