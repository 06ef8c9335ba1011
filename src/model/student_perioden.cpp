// A student's course choices when periods are introduced, inserted,
// deleted or exchanged. The all-periods list holds the choices of every
// period; the working list those of the period loaded.

#include <algorithm>

#include "base/periodenzahl.h"
#include "model/periodenverw.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/wal.h"

namespace {

constexpr int kLoeschen = CPeriodenVerw::kPeriodeLoeschen;
constexpr int kEinfuegen = CPeriodenVerw::kPeriodeEinfuegen;

// A copy of the choice for the period.
std::shared_ptr<CWal> KopieFuerStudent(const CWal& wal, int periode)
{
    auto kopie = std::make_shared<CWal>();
    kopie->CopyFrom(wal);
    kopie->m_nPeriode = periode;
    return kopie;
}

}  // namespace

void CStudent::WahlenVerdoppeln()
{
    const std::vector<std::shared_ptr<CWal>> wahlen = m_apWahlen;
    m_apWahlenPerioden.clear();
    m_apWahlenPerioden.reserve(2 * wahlen.size());
    for (const auto& wal : wahlen) {
        wal->m_nPeriode = 0;
        m_apWahlenPerioden.push_back(wal);
    }
    for (const auto& wal : wahlen) {
        std::shared_ptr<CWal> kopie = KopieFuerStudent(*wal, 1);
        // The course of period 1 is the course's copy for that period.
        if (CUnt* kurs = kopie->m_pKurs; kurs != nullptr && kurs->m_pPerioden != nullptr) {
            if (CUnt* kursKopie = kurs->m_pPerioden->GetUnt(1)) kopie->m_pKurs = kursKopie;
        }
        m_apWahlenPerioden.push_back(std::move(kopie));
    }
}

void CStudent::SwitchWahlPeriode(int c, int vorher)
{
    if (m_apWahlenPerioden.empty()) return;
    if (vorher >= 0) {
        for (const auto& wal : m_apWahlen) {
            if (Finde(m_apWahlenPerioden, wal.get()) != m_apWahlenPerioden.end()) continue;
            wal->m_nPeriode = vorher;
            m_apWahlenPerioden.push_back(wal);
        }
    }
    m_apWahlen.clear();
    for (const auto& wal : m_apWahlenPerioden) {
        if (wal->m_nPeriode != c) continue;
        // A choice read from the file knows its course by number only.
        if (wal->m_pKurs == nullptr && wal->m_nUntNummer != 0) wal->m_pKurs = GetUntPer(wal->m_nUntNummer, c);
        if (const CUnt* kurs = wal->m_pKurs; kurs != nullptr && kurs->m_pPerioden != nullptr) {
            if (CUnt* kopie = kurs->m_pPerioden->GetUnt(c)) wal->m_pKurs = kopie;
        }
        // So do its alternatives and reserve courses: each takes the
        // period's copy of its lesson.
        for (auto* eintraege : {&wal->m_aEintraege, &wal->m_aUnterEintraege}) {
            for (CWalEintrag& eintrag : *eintraege) {
                if (eintrag.m_pKurs == nullptr && eintrag.m_nUntNummer != 0) eintrag.m_pKurs = GetUntPer(eintrag.m_nUntNummer, c);
                if (const CUnt* kurs = eintrag.m_pKurs; kurs != nullptr && kurs->m_pPerioden != nullptr) {
                    if (CUnt* kopie = kurs->m_pPerioden->GetUnt(c)) eintrag.m_pKurs = kopie;
                }
            }
        }
        m_apWahlen.push_back(wal);
    }
}

void CStudent::WahlenPeriodeNeuLoeschen(int index, int options, int mutter)
{
    if ((options & kLoeschen) != 0) {
        // The deleted period's courses go with it: the choices only leave
        // the lists.
        std::vector<CWal*> weg;
        for (const auto& wal : m_apWahlenPerioden) {
            if (wal->m_nPeriode == index) weg.push_back(wal.get());
        }
        for (CWal* wal : weg) Herausnehmen(wal);
        for (const auto& wal : m_apWahlenPerioden) {
            if (wal->m_nPeriode > index) --wal->m_nPeriode;
        }
        // Back to one period: the working list holds every choice.
        if (GetPeriodenZahl() == 2) {
            for (const auto& wal : m_apWahlenPerioden) {
                if (Finde(m_apWahlen, wal.get()) == m_apWahlen.end()) m_apWahlen.push_back(wal);
            }
        }
    }
    if ((options & kEinfuegen) != 0 && mutter >= 0) {
        for (const auto& wal : m_apWahlenPerioden) {
            if (wal->m_nPeriode >= index) ++wal->m_nPeriode;
        }
        const int quelle = mutter >= index ? mutter + 1 : mutter;
        const std::size_t anzahl = m_apWahlenPerioden.size();
        for (std::size_t i = 0; i < anzahl; ++i) {
            const CWal& wal = *m_apWahlenPerioden[i];
            if (wal.m_nPeriode == quelle) m_apWahlenPerioden.push_back(KopieFuerStudent(wal, index));
        }
    }
}

void CStudent::WahlenPeriodenTauschen(int a, int b)
{
    for (const auto& wal : m_apWahlenPerioden) {
        if (wal->m_nPeriode == a) {
            wal->m_nPeriode = b;
        } else if (wal->m_nPeriode == b) {
            wal->m_nPeriode = a;
        }
    }
    m_apWahlen.clear();
}
