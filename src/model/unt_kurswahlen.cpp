// A copied course takes its students' choices along: each choice that names
// the source gets a twin that names the copy, so that the copy's student
// list, the students' choices and the students' lessons agree.

#include <algorithm>
#include <memory>
#include <vector>

#include "base/zeigermenge.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

bool NenntKurs(const CWal& wal, const CUnt& kurs)
{
    if (wal.m_pKurs == &kurs) return true;
    for (const auto* eintraege : {&wal.m_aEintraege, &wal.m_aUnterEintraege}) {
        for (const CWalEintrag& eintrag : *eintraege) {
            if (eintrag.m_pKurs == &kurs) return true;
        }
    }
    return false;
}

void ErsetzeKurs(std::vector<CWalEintrag>& eintraege, const CUnt& alt, CUnt& neu)
{
    for (CWalEintrag& eintrag : eintraege) {
        if (eintrag.m_pKurs != &alt) continue;
        eintrag.m_pKurs = &neu;
        eintrag.m_nUntNummer = neu.m_nNummer;
    }
}

}  // namespace

void CUnt::DuplicateKurswahlen(const CUnt& quelle)
{
    if (m_pSchueler == nullptr || &quelle == this) return;
    for (CStudent* student : m_pSchueler->m_apStudenten) {
        if (student == nullptr) continue;
        // The choices to duplicate, each once, before any twin is added.
        std::vector<std::shared_ptr<CWal>> wahlen;
        for (const auto* liste : {&student->m_apWahlen, &student->m_apWahlenPerioden}) {
            for (const auto& wal : *liste) {
                if (NenntKurs(*wal, quelle) && std::find(wahlen.begin(), wahlen.end(), wal) == wahlen.end()) {
                    wahlen.push_back(wal);
                }
            }
        }
        for (const auto& wal : wahlen) {
            auto kopie = std::make_shared<CWal>();
            kopie->CopyFrom(*wal);
            if (kopie->m_pKurs == &quelle) {
                kopie->m_pKurs = this;
                kopie->m_nUntNummer = m_nNummer;
                PtrArrayAddUnique(student->m_apUnterrichte, this);
            }
            ErsetzeKurs(kopie->m_aEintraege, quelle, *this);
            ErsetzeKurs(kopie->m_aUnterEintraege, quelle, *this);
            // The twin stands in the lists the choice stands in.
            for (auto* liste : {&student->m_apWahlen, &student->m_apWahlenPerioden}) {
                if (std::find(liste->begin(), liste->end(), wal) != liste->end()) liste->push_back(kopie);
            }
        }
    }
}
