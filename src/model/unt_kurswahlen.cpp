// A copied course takes its students' choices along: each choice that names
// the source gets a twin that names the copy, so that the copy's student
// list, the students' choices and the students' lessons agree.

#include <algorithm>
#include <memory>
#include <vector>

#include "base/zeigermenge.h"
#include "model/detail/kurswahl.h"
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

std::shared_ptr<CWal> kurswahl::Zwilling(CStudent& student, const CWal& wal, const CUnt& quelle, CUnt& ziel)
{
    auto kopie = std::make_shared<CWal>();
    kopie->CopyFrom(wal);
    if (kopie->m_pKurs == &quelle) {
        kopie->m_pKurs = &ziel;
        kopie->m_nUntNummer = ziel.m_nNummer;
    }
    ErsetzeKurs(kopie->m_aEintraege, quelle, ziel);
    ErsetzeKurs(kopie->m_aUnterEintraege, quelle, ziel);
    for (auto* liste : {&student.m_apWahlen, &student.m_apWahlenPerioden}) {
        if (std::any_of(liste->begin(), liste->end(), [&](const auto& w) { return w.get() == &wal; })) {
            liste->push_back(kopie);
        }
    }
    return kopie;
}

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
            if (kurswahl::Zwilling(*student, *wal, quelle, *this)->m_pKurs == this) {
                PtrArrayAddUnique(student->m_apUnterrichte, this);
            }
        }
    }
}
