// What a course counts and collects of the students' choices.

#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"

namespace {

// The student's weight in choice counts; 1 when it is 0 or less.
int KursWahlGewicht(const CStudent& student) { return student.m_nGewicht > 0 ? student.m_nGewicht : 1; }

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
        const CWal* wal = student->FindWahl(m_pUnt, m_pFa, periode);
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
