// The generated school's course planning: course lessons for the classes of
// the last grade, each one line of a subject, all those classes and a
// teacher, and students in those classes with their course choices: each
// student chooses some courses of different lessons, each choice with the
// course and, where one exists, another course of the subject as its
// alternatives, and is assigned to the first.

#include <algorithm>
#include <string>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "schulgenerator/schulgenerator.h"

namespace {

constexpr int kKursKlassen = 4;     // classes of the course grade at most
constexpr int kWahlenJeStudent = 8;  // choices of a student at most

}  // namespace

void CSchulGenerator::BaueKurse()
{
    if (m_apKla.empty() || m_apFa.empty()) return;
    const auto klassenZahl = std::min<std::size_t>(kKursKlassen, m_apKla.size());
    const std::vector<CKla*> klassen(m_apKla.end() - static_cast<std::ptrdiff_t>(klassenZahl), m_apKla.end());
    std::vector<CUnt*> kurse;
    for (int i = 0; i < m_Groesse.kurse; ++i) {
        CFa* fa = m_apFa[static_cast<std::size_t>(i) % m_apFa.size()];
        CUnt& unt = NeuerUnterricht(fa, klassen.front(), WaehleLehrer(nullptr), 2);
        for (std::size_t k = 1; k < klassen.size(); ++k) unt.AddToErsteZeile(klassen[k]);
        Abschliessen(unt);
        unt.SetSchuelerListe(1);
        kurse.push_back(&unt);
    }
    const int wahlen = std::min(kWahlenJeStudent, m_Groesse.kurse);
    for (int s = 0; s < m_Groesse.studenten; ++s) {
        auto* student = static_cast<CStudent*>(TheDaten().GetListe('T')->GetOrCreate("S" + std::to_string(s + 1), 0, nullptr));
        student->m_pKlasse = klassen[static_cast<std::size_t>(s) % klassen.size()];
        std::vector<CUnt*> gewaehlt;
        while (static_cast<int>(gewaehlt.size()) < wahlen) {
            CUnt* kurs = kurse[static_cast<std::size_t>(Zufall(static_cast<int>(kurse.size())))];
            if (std::find(gewaehlt.begin(), gewaehlt.end(), kurs) != gewaehlt.end()) continue;
            gewaehlt.push_back(kurs);
            CFa* fa = kurs->m_apFa.front();
            CWal& wal = *student->AddWahl(-1);
            wal.AddAlternative(kurs, fa, nullptr);
            const auto parallel = std::find_if(kurse.begin(), kurse.end(), [&](const CUnt* k) { return k != kurs && k->m_apFa.front() == fa; });
            if (parallel != kurse.end()) wal.AddAlternative(*parallel, fa, nullptr);
            LinkKurs(wal, kurs, fa, *student);
        }
    }
}
