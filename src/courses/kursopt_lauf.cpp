// The course optimisation's run: its phases in order, the step loop of the
// student evaluations, the even distribution over parallel courses and the
// write-back of the assignments.

#include <algorithm>

#include "courses/kursbestand.h"
#include "courses/kursopt.h"
#include "model/band_kursband.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/student.h"
#include "model/wal.h"

CKursOptimierung::CKursOptimierung(CKursPlanung& planung, const CKursOptEinstellungen& einstellungen,
                                   IKursOptMelder* melder)
    : m_Planung(planung), m_Einst(einstellungen), m_pMelder(melder)
{
    m_Planung.m_OptLauf.m_bLaeuft = true;
    m_Planung.m_OptLauf.m_bAbbruch = false;
}

CKursOptimierung::~CKursOptimierung()
{
    // The courses forget the working bands that die with the run; courses
    // the list has rebuilt since are gone with their slots.
    const bool kurseDa = TheKursBestand().GetGeneration() == m_nKursGeneration;
    for (CKursOptKurs& k : m_aKurse) {
        if (!kurseDa) break;
        auto& slots = k.m_pKurs->m_apBandSlots;
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [&](const CKursBand* b) {
                                       auto eigen = [b](const auto& p) { return p.get() == b; };
                                       return b == nullptr || std::any_of(m_aBaender.begin(), m_aBaender.end(), eigen) ||
                                              std::any_of(m_aVerworfen.begin(), m_aVerworfen.end(), eigen);
                                   }),
                    slots.end());
        if (slots.empty()) slots.push_back(nullptr);
    }
    m_Planung.m_OptLauf.m_bLaeuft = false;
}

void CKursOptimierung::Melde(const std::string& zeile)
{
    if (m_pMelder != nullptr) m_pMelder->Zeile(zeile);
}

void CKursOptimierung::SetzeGewichte(int schritt)
{
    const int schritte = std::max(1, m_Einst.m_nSchritte);
    m_wMin = schritt * m_Einst.m_nMin / schritte;
    m_wMax = schritt * m_Einst.m_nMax / schritte;
    m_wGleich = schritt * m_Einst.m_nGleich / schritte;
    m_wWunsch = schritt * m_Einst.m_nWunsch / schritte;
    m_wMarke = m_Einst.m_nMarke;
}

void CKursOptimierung::Schritte()
{
    const int schritte = m_Einst.m_nSchritte;
    m_wMarke = m_Einst.m_nMarke;
    if (m_nArt != 0) {
        if (m_pMelder != nullptr) m_pMelder->Schritt(0);
        m_nToleranz = schritte - 1;
        Saeen();
    }
    bool ueberspringen = false;
    for (int i = 1; i <= schritte + 2; ++i) {
        if (Abgebrochen()) return;
        if (ueberspringen) {
            ueberspringen = false;
            continue;
        }
        if (m_pMelder != nullptr) m_pMelder->Schritt(i);
        SetzeGewichte(i);
        m_nToleranz = schritte - i + 2;
        if (i > 1 && (i > 3 || schritte < 3)) BandDurchlauf();
        BewerteAlle();
        if (i == 1) {
            BewerteAlle();
        } else if (m_nGeaendert == 0) {
            ueberspringen = true;
        }
    }
}

namespace {

// The course would collide with another choice of the student: the same
// course, or a band shared with another held course.
bool KursOptKollidiert(const CKursOptStudent& student, const CKursOptWahl& wahl, int kurs,
                       const std::vector<CKursOptKurs>& kurse)
{
    const auto& slots = kurse[static_cast<std::size_t>(kurs)].m_pKurs->m_apBandSlots;
    for (const CKursOptWahl& andere : student.m_aWahlen) {
        if (&andere == &wahl || andere.m_nKurs < 0) continue;
        if (andere.m_nKurs == kurs) return true;
        for (const CKursBand* b : kurse[static_cast<std::size_t>(andere.m_nKurs)].m_pKurs->m_apBandSlots) {
            if (b != nullptr && !b->IsGeloescht() && std::find(slots.begin(), slots.end(), b) != slots.end()) return true;
        }
    }
    return false;
}

}  // namespace

void CKursOptimierung::Verteilen()
{
    const int durchlaeufe = m_Einst.m_nGleich / 10;
    for (auto& s : m_apStudenten) {
        for (CKursOptWahl& w : s->m_aWahlen) w.m_bBeweglich = w.Anzahl() > 1;
    }
    for (int p = 0; p < durchlaeufe; ++p) {
        for (auto& s : m_apStudenten) {
            for (CKursOptWahl& w : s->m_aWahlen) {
                if (!w.m_bBeweglich || w.m_nKurs < 0) continue;
                const CKursOptKurs& jetzt = m_aKurse[static_cast<std::size_t>(w.m_nKurs)];
                int ueber = jetzt.m_nZugeordnet - jetzt.m_nBedarf;
                if (ueber <= 0) continue;
                int ziel = -1;
                for (int i = 0; i < w.Anzahl(); ++i) {
                    const int kurs = w.m_aEintraege[static_cast<std::size_t>(i)].m_nKurs;
                    if (kurs == w.m_nKurs) continue;
                    const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(kurs)];
                    const int t = k.m_nZugeordnet - k.m_nBedarf + 1;
                    // Scaled by 100 so that a move never makes the target
                    // fuller than the source was.
                    if (t * 100 >= ueber * 100 + (durchlaeufe - p)) continue;
                    if (KursOptKollidiert(*s, w, kurs, m_aKurse)) continue;
                    ziel = i;
                    ueber = t;
                }
                if (ziel < 0) continue;
                Loesen(*s, w);
                Zuordnen(*s, w, ziel);
                w.m_bBeweglich = false;
            }
        }
    }
}

void CKursOptimierung::Zurueckschreiben()
{
    for (auto& s : m_apStudenten) {
        CStudent& student = *s->m_pModell;
        for (CKursOptWahl& w : s->m_aWahlen) {
            CWal& modell = *w.m_pModell;
            if (w.m_nKurs < 0) {
                // The run found no course for the choice: a course of the
                // run it held before is released too.
                if (modell.m_pKurs != nullptr && IndexOf(kursplanung::FindKurs(modell.m_pKurs, modell.m_pFa)) >= 0) {
                    DetachKurs(modell, student);
                }
                continue;
            }
            const CKursOptEintrag& e = w.m_aEintraege[static_cast<std::size_t>(w.m_nEintrag)];
            if (modell.m_pKurs == e.m_pUnt && modell.m_pFa == e.m_pFa) continue;
            LinkKurs(modell, e.m_pUnt, e.m_pFa, student);
        }
    }
    m_apStudenten.clear();
}

bool CKursOptimierung::Vorbereitung()
{
    if (!Vorbereiten()) return false;
    Trennen();
    LadeBaender();
    return true;
}

bool CKursOptimierung::Rechnen()
{
    Schritte();
    if (Abgebrochen()) {
        m_apStudenten.clear();
        return false;
    }
    // A cancel from here on only shortens the finishing.
    Abschliessen();
    return true;
}

void CKursOptimierung::Schreiben()
{
    SchreibeBaender();
    Verteilen();
    Zurueckschreiben();
    // A completed run deletes the bands it dissolved.
    for (CKursOptKurs& k : m_aKurse) k.m_pKurs->m_apBandSlots.assign(1, nullptr);
    m_aVerworfen.clear();
    if (m_pMelder != nullptr) m_pMelder->Fertig();
}

bool CKursOptimierung::Run()
{
    if (!Vorbereitung() || !Rechnen()) return false;
    Schreiben();
    return true;
}
