// The students' course choices follow a course whose subjects changed or
// that was split: choices of a subject the course no longer has are moved to
// the added subject or deleted, and a split-off lesson gets copies of the
// choices of its students.

#include <algorithm>
#include <memory>
#include <vector>

#include "model/detail/kurswahl.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"

namespace {

// CStudent::AddKursWahl flag: no conflict check.
constexpr int kOhneKonfliktPruefung = 0x40;

// Calls f(student) for each student of the course's list in order; a student
// that f takes out of the list leaves its position to the next one.
template <class F>
void FuerSchueler(CUntSchueler& liste, F&& f)
{
    std::size_t i = 0;
    while (i < liste.m_apStudenten.size()) {
        CStudent* student = liste.m_apStudenten[i];
        if (student != nullptr) f(*student);
        if (i < liste.m_apStudenten.size() && liste.m_apStudenten[i] == student) ++i;
    }
}

// The student's choices of all periods (the current ones in a school year
// of one period).
const std::vector<std::shared_ptr<CWal>>& AlleWahlen(const CStudent& student)
{
    return student.m_apWahlenPerioden.empty() ? student.m_apWahlen : student.m_apWahlenPerioden;
}

}  // namespace

void CUnt::BereinigeKurswahlen()
{
    if (m_pSchueler == nullptr) return;
    FuerSchueler(*m_pSchueler, [this](CStudent& student) {
        CWal* wal = student.GetWahlFuerKurs(this, nullptr);
        if (wal != nullptr && wal->m_pFa != nullptr && !kurswahl::Enthaelt(m_apFa, wal->m_pFa)) {
            student.DeleteWahl(wal);
        }
    });
}

void CUnt::CopyKurswahlen(CUnt& ziel)
{
    if (m_pSchueler == nullptr || &ziel == this) return;
    ziel.m_pSchueler = std::make_unique<CUntSchueler>();
    const std::vector<CStudent*> studenten = m_pSchueler->m_apStudenten;
    for (CFa* fa : ziel.m_apFa) {
        for (CStudent* student : studenten) {
            if (student == nullptr || !kurswahl::HatKlasse(ziel, student->m_pKlasse)) continue;
            const CWal* wal = student->GetWahlFuerKurs(this, fa);
            if (wal == nullptr || std::none_of(wal->m_aEintraege.begin(), wal->m_aEintraege.end(), [&](const CWalEintrag& e) {
                    return e.m_pFa == fa && e.m_pKurs == this;
                })) {
                continue;
            }
            // The copy stands in the lists the choice stands in, so that the
            // student's choice of the new course is the copy.
            kurswahl::Zwilling(*student, *wal, *this, ziel);
            student->AddKursWahl(&ziel, fa, kOhneKonfliktPruefung);
        }
    }
}

void CUnt::ReplaceFaInKurswahlen(const std::vector<CFa*>& alt, const std::vector<CFa*>& neu)
{
    if (m_pSchueler == nullptr) return;
    const auto ohne = [](const std::vector<CFa*>& a, const std::vector<CFa*>& b) -> CFa* {
        const auto it = std::find_if(a.begin(), a.end(), [&](const CFa* fa) { return !kurswahl::Enthaelt(b, fa); });
        return it != a.end() ? *it : nullptr;
    };
    CFa* const entfernt = ohne(alt, neu);
    CFa* const hinzu = ohne(neu, alt);
    if (entfernt == nullptr || entfernt == hinzu) return;

    bool geaendert = false;
    FuerSchueler(*m_pSchueler, [&](CStudent& student) {
        const std::vector<std::shared_ptr<CWal>> wahlen = AlleWahlen(student);
        for (const auto& wal : wahlen) {
            if (wal->m_pKurs == this && wal->m_pFa != nullptr && !kurswahl::Enthaelt(neu, wal->m_pFa)) {
                geaendert = true;
                if (hinzu == nullptr) {
                    student.DeleteWahl(wal.get());
                    continue;
                }
                wal->m_pFa = hinzu;
            }
            auto& eintraege = wal->m_aEintraege;
            for (std::size_t i = 0; i < eintraege.size();) {
                CWalEintrag& eintrag = eintraege[i];
                if (eintrag.m_pKurs != this || kurswahl::Enthaelt(neu, eintrag.m_pFa)) {
                    ++i;
                    continue;
                }
                geaendert = true;
                if (hinzu != nullptr) {
                    eintrag.m_pFa = hinzu;
                    ++i;
                    continue;
                }
                eintraege.erase(eintraege.begin() + static_cast<std::ptrdiff_t>(i));
                if (eintraege.empty()) {
                    student.DeleteWahl(wal.get());
                    break;
                }
            }
        }
    });
    if (geaendert) TheUntListe().SetAenderung(CUntListe::kKurswahlen);
}
