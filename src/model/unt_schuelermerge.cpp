// Coupling two courses: the check that no student would hold two subjects
// in the coupled lesson, and the move of the other lesson's students and
// course choices.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

// "Student hat zwei Fächer in einer Kopplung." / "Eines der beiden Fächer
// wird ignoriert."
constexpr int kZweiFaecher = 10071;

// The subject of the student's choice linked to the course; null.
const CFa* WahlFach(const CStudent& student, const CUnt& kurs)
{
    const CWal* wal = student.GetWahlFuerKurs(&kurs, nullptr);
    return wal != nullptr ? wal->m_pFa : nullptr;
}

void UmhaengenWahlen(std::vector<std::shared_ptr<CWal>>& wahlen, const CUnt& alt, CUnt& neu)
{
    for (const std::shared_ptr<CWal>& wal : wahlen) {
        if (wal == nullptr) continue;
        if (wal->m_pKurs == &alt) {
            wal->m_pKurs = &neu;
            wal->m_nUntNummer = neu.m_nNummer;
        }
        for (auto* eintraege : {&wal->m_aEintraege, &wal->m_aUnterEintraege}) {
            for (CWalEintrag& eintrag : *eintraege) {
                if (eintrag.m_pKurs != &alt) continue;
                eintrag.m_pKurs = &neu;
                eintrag.m_nUntNummer = neu.m_nNummer;
                }
        }
    }
}

}  // namespace

int CUnt::MergeSchueler(CUnt* andere, int option)
{
    if (andere == nullptr || andere == this || andere->m_pSchueler == nullptr) return 1;
    if (option == kMergePruefen) {
        if (m_pSchueler == nullptr) return 1;
        for (const CStudent* student : andere->m_pSchueler->m_apStudenten) {
            if (student == nullptr || std::ranges::find(m_pSchueler->m_apStudenten, student) == m_pSchueler->m_apStudenten.end()) {
                continue;
            }
            const CFa* hier = WahlFach(*student, *this);
            const CFa* dort = WahlFach(*student, *andere);
            if (hier == nullptr || dort == nullptr || hier == dort) continue;
            std::string text(" ");
            text += std::to_string(m_nNummer);
            text += ", ";
            text += ElementName(student);
            text += ": ";
            text += ElementName(hier);
            text += " / ";
            text += ElementName(dort);
            if (ShowMeldung(kZweiFaecher, text, 0, {}, 0, MB_OKCANCEL) == IDCANCEL) return 0;
        }
        return 1;
    }
    if (option != kMergeVerschieben) return 1;
    if (m_pSchueler == nullptr) m_pSchueler = std::make_unique<CUntSchueler>();
    for (CStudent* student : andere->m_pSchueler->m_apStudenten) {
        if (student == nullptr) continue;
        UmhaengenWahlen(student->m_apWahlen, *andere, *this);
        UmhaengenWahlen(student->m_apWahlenPerioden, *andere, *this);
        if (std::ranges::find(m_pSchueler->m_apStudenten, student) == m_pSchueler->m_apStudenten.end()) {
            m_pSchueler->m_apStudenten.push_back(student);
        }
    }
    andere->m_pSchueler->m_apStudenten.clear();
    if (CUntListe* liste = GetUntListe()) liste->SetAenderung(CUntListe::kKurswahlen);
    return 1;
}
