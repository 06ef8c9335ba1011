// Joining the students of one course lesson into another, used when
// lessons are coupled: the question about students who hold both lessons
// with a subject each, then the move of the students and their choices.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/detail/textnummern.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kursdaten.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"

namespace {

// "Student hat zwei Fächer in einer Kopplung." / "Eines der beiden Fächer
// wird ignoriert."
constexpr int kMeldungZweiFaecher = 10071;
constexpr int kMergeTextStudent = 6019;
constexpr int kMergeTextFaecher = 6033;

// The student's current choice assigned to the lesson; null.
CWal* ZugeordneteWahl(const CStudent& student, const CUnt& unt)
{
    for (const auto& wal : student.m_apWahlen) {
        if (wal->m_pKurs == &unt) return wal.get();
    }
    return nullptr;
}

std::string ZweiFaecherText(const CUnt& ziel, const CStudent& student, const CFa& a, const CFa& b)
{
    return LinguaText(kTextUnterricht, 1) + ": " + std::to_string(ziel.m_nNummer) + '\n' + LinguaText(kMergeTextStudent, 1) + ": " +
           student.m_strName + '\n' + LinguaText(kMergeTextFaecher, 1) + ": " + a.m_strName + ", " + b.m_strName;
}

void Umhaengen(CWal& wal, const CUnt& alt, CUnt& neu)
{
    if (wal.m_pKurs == &alt) {
        wal.m_pKurs = &neu;
        wal.m_nUntNummer = neu.m_nNummer;
    }
    for (auto* eintraege : {&wal.m_aEintraege, &wal.m_aUnterEintraege}) {
        for (CWalEintrag& eintrag : *eintraege) {
            if (eintrag.m_pKurs != &alt) continue;
            eintrag.m_pKurs = &neu;
            eintrag.m_nUntNummer = neu.m_nNummer;
        }
    }
}

}  // namespace

bool CUnt::MergeKursStudenten(CUnt& quelle, int flags)
{
    if (quelle.m_pSchueler == nullptr || &quelle == this) return true;
    const bool anwenden = (flags & (kKursMergeStill | kKursMergeFragen)) != 0;
    const bool fragen = (flags & kKursMergeStill) == 0;
    if (anwenden) {
        if (m_pSchueler == nullptr) m_pSchueler = std::make_unique<CUntSchueler>();
        TheUntListe().SetAenderung(CUntListe::kKurswahlen);
    }
    const std::vector<CStudent*> studenten = quelle.m_pSchueler->m_apStudenten;
    for (CStudent* student : studenten) {
        if (student == nullptr) continue;
        CWal* s = ZugeordneteWahl(*student, quelle);
        CWal* t = ZugeordneteWahl(*student, *this);
        if (s != nullptr && t != nullptr) {
            if (fragen && s->m_pFa != nullptr && t->m_pFa != nullptr &&
                ShowMeldung(kMeldungZweiFaecher, ZweiFaecherText(*this, *student, *t->m_pFa, *s->m_pFa), 0, {}, 0, MB_OKCANCEL) != IDOK) {
                return false;
            }
            if (anwenden && quelle.IsGeloescht()) student->RemoveWahl(s);
        } else if (s != nullptr && anwenden) {
            // The choice itself moves: the redirection below would move a
            // source choice kept beside a copy too, and the student would
            // hold two choices of this lesson.
            Umhaengen(*s, quelle, *this);
            auto& liste = m_pSchueler->m_apStudenten;
            if (std::find(liste.begin(), liste.end(), student) == liste.end()) liste.push_back(student);
            if (std::find(student->m_apUnterrichte.begin(), student->m_apUnterrichte.end(), this) == student->m_apUnterrichte.end()) {
                student->m_apUnterrichte.push_back(this);
            }
        }
    }
    if (!anwenden) return true;
    KursDatenVeraltet();
    if (const CElListe* liste = TheDaten().GetListe('T')) {
        for (const auto& element : liste->Elemente()) {
            auto* student = dynamic_cast<CStudent*>(element.get());
            if (student == nullptr) continue;
            for (const auto* wahlen : {&student->m_apWahlen, &student->m_apWahlenPerioden}) {
                for (const auto& wal : *wahlen) Umhaengen(*wal, quelle, *this);
            }
        }
    }
    return true;
}
