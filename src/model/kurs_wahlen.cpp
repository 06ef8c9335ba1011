// What a course counts and collects of the students' choices.

#include <algorithm>

#include "base/periodenzahl.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"

namespace {

// The student's choice of the lesson and subject in the period (-1: the
// current period's choices, any period); the all-periods list serves a
// given period when the school keeps several.
// Gap: the choices' own lookup takes this over once it exists.
const CWal* KursWahlDerPeriode(const CStudent& student, const CUnt* unt, const CFa* fach, int periode)
{
    const bool perioden = periode >= 0 && GetPeriodenZahl() > 1 && !student.m_apWahlenPerioden.empty();
    const auto& wahlen = perioden ? student.m_apWahlenPerioden : student.m_apWahlen;
    const auto treffer = std::ranges::find_if(wahlen, [&](const auto& wal) {
        return (periode < 0 || !perioden || wal->m_nPeriode == periode) && wal->m_pKurs == unt && wal->m_pFa == fach;
    });
    return treffer != wahlen.end() ? treffer->get() : nullptr;
}

// The student's weight in choice counts; 1 when it is 0 or less.
// Gap: the weight joins the student's data with the course choices'
// window; until then every student weighs 1.
int KursWahlGewicht(const CStudent& /*student*/) { return 1; }

}  // namespace

int CKurs::CountWahlen(int flags) const
{
    int summe = 0;
    for (const CStudent* student : kursplanung::FillStudenten()) {
        const CWal* wal = student->GetWahlFuerKurs(m_pUnt, m_pFa);
        if (wal == nullptr) continue;
        if ((flags & kWahlZugeordnet) != 0 && wal->m_pKurs != m_pUnt) continue;
        if (wal->m_pFa != nullptr && wal->m_pFa != m_pFa) continue;
        int zahl = (flags & kWahlAlternativen) != 0 ? static_cast<int>(wal->m_aEintraege.size()) : 1;
        if ((flags & kWahlGewicht) != 0) zahl *= KursWahlGewicht(*student);
        summe += zahl;
    }
    return summe;
}

int CKurs::CollectStudenten(int periode, const CKla* klasse, int jahrgang, std::string_view zeichen, int& anzahl,
                            std::vector<CStudent*>& alle, std::vector<CStudent*>& passende) const
{
    if (m_pUnt == nullptr || m_pUnt->m_pSchueler == nullptr) return 0;
    int gefunden = 0;
    for (CStudent* student : m_pUnt->m_pSchueler->m_apStudenten) {
        if (student == nullptr) continue;
        const CKla* eigene = student->m_pKlasse;
        if (klasse != nullptr && eigene != klasse) continue;
        if (jahrgang > 0 && eigene != nullptr && eigene->m_nJahrgang != jahrgang) continue;
        const CWal* wal = KursWahlDerPeriode(*student, m_pUnt, m_pFa, periode);
        if (wal == nullptr) continue;
        alle.push_back(student);
        ++gefunden;
        if (MatchZeichen(zeichen, wal->m_strText)) {
            passende.push_back(student);
            ++anzahl;
        }
    }
    return gefunden;
}
