// The course balancing after a distribution: students with several
// possible courses for a choice move to the course that keeps their weekly
// load even over the periods and the course sizes near their targets.

#include <algorithm>
#include <map>

#include "calendar/fensterperfin.h"
#include "calendar/perfinkurswahl.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

constexpr int kIterationen = 10;
constexpr int kKollision = 20000;

struct SKursSatz {
    CKurs* kurs = nullptr;
    CPerFinZeile* zeile = nullptr;
    bool ohneStunden = true;
    std::vector<int> stunden;
    int wahlen = 0;
    int summe = 0;
    int ziel = 0;
    int belegt = 0;
};

struct SWahlSatz {
    std::vector<std::size_t> kandidaten;  // course records, the current one first
    CWal* wal = nullptr;
    CStudent* student = nullptr;
    std::size_t studentIndex = 0;
    int wert = 0;
};

// How uneven the load is over the periods.
int Ausgewogenheit(const std::vector<int>& last)
{
    if (last.empty()) return 0;
    const int n = static_cast<int>(last.size());
    int summe = 0;
    int groesste = 0;
    int kleinste = 0;
    for (std::size_t i = 0; i < last.size(); ++i) {
        const int x = 10 * last[i];
        summe += x;
        groesste = i == 0 ? x : std::max(groesste, x);
        kleinste = i == 0 ? x : std::min(kleinste, x);
    }
    const int mittel = (summe + n / 2) / n;
    if (mittel == 0) return 0;
    const int d = std::max(groesste - mittel, mittel - kleinste);
    return d * d / 100;
}

int GroessenKosten(const SKursSatz& satz)
{
    const int t = satz.ziel;
    if (t <= 0) return 0;
    const int c = satz.belegt + 1;
    int kosten = (t - c) * (t - c);
    const CUntSchueler* schueler = satz.kurs->m_pUnt != nullptr ? satz.kurs->m_pUnt->m_pSchueler.get() : nullptr;
    if (schueler != nullptr) {
        const bool maximum = (schueler->m_nLeer & CUntSchueler::kMaximumLeer) == 0;
        if ((c < schueler->m_nMinimum && schueler->m_nMinimum < t) ||
            (maximum && c > schueler->m_nMaximum && t < schueler->m_nMaximum)) {
            kosten += 5 * t;
        }
    }
    return kosten;
}

void Addieren(std::vector<int>& last, const std::vector<int>& stunden, int faktor)
{
    for (std::size_t i = 0; i < last.size() && i < stunden.size(); ++i) last[i] += faktor * stunden[i];
}

}  // namespace

void CFensterPerFin::KurswahlenAusgleichen()
{
    kursplanung::Aktualisieren();
    const std::vector<CStudent*> studenten = kursplanung::FillStudenten();
    const std::vector<CKurs*> kurse = kursplanung::FillKurse(1);
    if (studenten.empty() || kurse.empty()) return;
    const std::size_t n = static_cast<std::size_t>(std::max(m_nPerioden, 0));

    std::vector<SKursSatz> saetze(kurse.size());
    std::map<const CKurs*, std::size_t> kursIndex;
    for (std::size_t k = 0; k < kurse.size(); ++k) {
        SKursSatz& satz = saetze[k];
        satz.kurs = kurse[k];
        satz.stunden.assign(n, 0);
        satz.zeile = kurse[k]->m_pUnt != nullptr ? FindZeile(*kurse[k]->m_pUnt) : nullptr;
        for (std::size_t i = 0; i < n && satz.zeile != nullptr; ++i) satz.stunden[i] = satz.zeile->GetStunden(static_cast<int>(i));
        satz.ohneStunden = std::all_of(satz.stunden.begin(), satz.stunden.end(), [](int s) { return s == 0; });
        kursIndex[kurse[k]] = k;
    }

    std::vector<std::vector<int>> lasten(studenten.size(), std::vector<int>(n, 0));
    for (std::size_t s = 0; s < studenten.size(); ++s) {
        for (const auto& zeile : Zeilen()) {
            if (zeile->m_pUnt == nullptr || !zeile->m_pUnt->IsBeteiligt(studenten[s], nullptr, 0)) continue;
            for (std::size_t i = 0; i < n; ++i) lasten[s][i] += zeile->GetStunden(static_cast<int>(i));
        }
    }

    // The course recorded for each choice looked at.
    std::map<CWal*, std::size_t> gewaehlt;
    std::vector<SWahlSatz> wahlSaetze;
    for (std::size_t s = 0; s < studenten.size(); ++s) {
        CStudent* student = studenten[s];
        std::vector<CWal*> wahlen;
        CWahlIter iter;
        for (CWal* wal = student->NextWahl(iter, CStudent::kWahlStart); wal != nullptr; wal = student->NextWahl(iter, 0)) {
            wahlen.push_back(wal);
        }
        for (CWal* wal : wahlen) {
            if ((wal->m_nFlags & CWal::kBeiseite) != 0 || wal->m_pKurs == nullptr) continue;
            std::vector<std::size_t> kandidaten;
            for (const CWalEintrag& eintrag : wal->m_aEintraege) {
                const CKurs* kurs = kursplanung::FindKurs(eintrag.m_pKurs, eintrag.m_pFa);
                const auto it = kurs != nullptr ? kursIndex.find(kurs) : kursIndex.end();
                if (it == kursIndex.end() || saetze[it->second].ohneStunden) continue;
                if (std::find(kandidaten.begin(), kandidaten.end(), it->second) == kandidaten.end()) kandidaten.push_back(it->second);
            }
            const auto aktuell = std::find_if(kandidaten.begin(), kandidaten.end(),
                                              [&](std::size_t k) { return saetze[k].kurs->m_pUnt == wal->m_pKurs; });
            if (aktuell == kandidaten.end()) continue;
            const std::size_t aktuellerKurs = *aktuell;
            gewaehlt[wal] = aktuellerKurs;
            if (kandidaten.size() == 1) {
                ++saetze[aktuellerKurs].wahlen;
                ++saetze[aktuellerKurs].summe;
                ++saetze[aktuellerKurs].belegt;
                continue;
            }
            for (const std::size_t k : kandidaten) {
                saetze[k].summe += static_cast<int>(kandidaten.size());
                ++saetze[k].wahlen;
            }
            ++saetze[aktuellerKurs].belegt;
            std::rotate(kandidaten.begin(), kandidaten.begin() + (aktuell - kandidaten.begin()), kandidaten.begin() + (aktuell - kandidaten.begin()) + 1);
            SWahlSatz satz{kandidaten, wal, student, s, 0};
            for (std::size_t i = 0; i < n; ++i) {
                int groesste = 0;
                int kleinste = 0;
                for (std::size_t j = 0; j < kandidaten.size(); ++j) {
                    const int stunden = saetze[kandidaten[j]].stunden[i];
                    groesste = j == 0 ? stunden : std::max(groesste, stunden);
                    kleinste = j == 0 ? stunden : std::min(kleinste, stunden);
                }
                satz.wert += groesste - kleinste;
            }
            wahlSaetze.push_back(std::move(satz));
        }
    }
    for (SKursSatz& satz : saetze) satz.ziel = satz.summe < 1 ? 0 : (satz.wahlen * satz.wahlen + satz.summe / 2) / satz.summe;

    const auto sortieren = [&wahlSaetze] {
        std::stable_sort(wahlSaetze.begin(), wahlSaetze.end(), [](const SWahlSatz& a, const SWahlSatz& b) { return a.wert > b.wert; });
    };
    sortieren();
    for (int iteration = 0; iteration < kIterationen; ++iteration) {
        for (SWahlSatz& satz : wahlSaetze) {
            std::vector<int>& last = lasten[satz.studentIndex];
            const std::size_t alt = satz.kandidaten.front();
            Addieren(last, saetze[alt].stunden, -1);
            std::size_t bester = 0;
            int besteKosten = 0;
            for (std::size_t j = 0; j < satz.kandidaten.size(); ++j) {
                const SKursSatz& kurs = saetze[satz.kandidaten[j]];
                Addieren(last, kurs.stunden, 1);
                int kosten = Ausgewogenheit(last) + GroessenKosten(kurs);
                int code = 0;
                const CWal* konflikt = satz.student->PruefeKursKonflikt(kurs.kurs->m_pUnt, &code, CStudent::kKonfliktKollision);
                if (konflikt != nullptr && konflikt != satz.wal) kosten += kKollision;
                Addieren(last, kurs.stunden, -1);
                if (j == 0 || kosten < besteKosten) {
                    bester = j;
                    besteKosten = kosten;
                }
            }
            const std::size_t neu = satz.kandidaten[bester];
            if (neu != alt) {
                std::rotate(satz.kandidaten.begin(), satz.kandidaten.begin() + static_cast<std::ptrdiff_t>(bester),
                            satz.kandidaten.begin() + static_cast<std::ptrdiff_t>(bester) + 1);
                --saetze[alt].belegt;
                ++saetze[neu].belegt;
                gewaehlt[satz.wal] = neu;
            }
            Addieren(last, saetze[neu].stunden, 1);
            satz.wert = besteKosten;
        }
        sortieren();
    }

    // Every choice whose course changed takes the new course.
    for (const SWahlSatz& satz : wahlSaetze) {
        CWal& wal = *satz.wal;
        const CKurs* kurs = saetze[gewaehlt[satz.wal]].kurs;
        if (kurs->m_pUnt == wal.m_pKurs && (kurs->m_pFa == nullptr || kurs->m_pFa == wal.m_pFa)) continue;
        PerFinKursUmhaengen(*satz.student, wal, kurs->m_pUnt, kurs->m_pFa);
    }
}
