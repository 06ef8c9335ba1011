// The course-choice checks of the period planning: before a distribution
// and before the periods are formed, choices that cannot be served are
// listed and, when the planner agrees, set aside; the others are moved to a
// course or bound to their current course.

#include <climits>

#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfindiagitem.h"
#include "calendar/perfinhaken.h"
#include "calendar/perfinkurswahl.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

struct SWahl {
    CStudent* student = nullptr;
    CWal* wal = nullptr;
};

// Every choice of every student, collected before anything changes them.
std::vector<SWahl> AlleWahlen()
{
    std::vector<SWahl> wahlen;
    for (CStudent* student : kursplanung::FillStudenten()) {
        CWahlIter iter;
        for (CWal* wal = student->NextWahl(iter, CStudent::kWahlStart); wal != nullptr; wal = student->NextWahl(iter, 0)) {
            wahlen.push_back({student, wal});
        }
    }
    return wahlen;
}

bool IstBeiseite(const CWal& wal) { return (wal.m_nFlags & CWal::kBeiseite) != 0; }

// Lists the choices, opens the list window and asks; true for yes, which
// sets the listed choices aside.
bool BeiseiteFragen(const std::vector<SWahl>& gelistet, int textNr, CNachfrage& frage)
{
    if (gelistet.empty()) return true;
    auto liste = std::make_unique<CDiagItemList>();
    for (const SWahl& eintrag : gelistet) liste->Add(std::make_unique<CPerFinDiagItem>(eintrag.student, eintrag.wal));
    const std::string text = LinguaText(textNr, 2) + " " + LinguaText(textNr, 3);
    PerFinDiagOeffnen(liste);
    if (frage.Show(text) != kNachfrageOk) return false;
    for (const SWahl& eintrag : gelistet) eintrag.wal->m_nFlags |= CWal::kBeiseite;
    return true;
}

int FehlendeSchueler(const CUnt& unt)
{
    const CUntSchueler* schueler = unt.m_pSchueler.get();
    if (schueler == nullptr) return 0;
    return schueler->m_nMinimum - static_cast<int>(schueler->m_apStudenten.size());
}

// The choice goes to the course of the alternative whose lesson lacks the
// most students; a choice none of whose alternatives has a course stays.
void KursZuordnen(CStudent& student, CWal& wal)
{
    for (const CWalEintrag& eintrag : wal.m_aEintraege) {
        if (wal.m_pKurs != nullptr && eintrag.m_pKurs == wal.m_pKurs) return;
    }
    CKurs* bester = nullptr;
    int fehlt = INT_MIN;
    for (const CWalEintrag& eintrag : wal.m_aEintraege) {
        CKurs* kurs = kursplanung::FindKurs(eintrag.m_pKurs, eintrag.m_pFa);
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        if (const int wert = FehlendeSchueler(*kurs->m_pUnt); wert > fehlt) {
            fehlt = wert;
            bester = kurs;
        }
    }
    if (bester != nullptr) PerFinKursUmhaengen(student, wal, bester->m_pUnt, bester->m_pFa);
}

int StundenPerioden(const CPerFinZeile& zeile)
{
    int perioden = 0;
    for (const CPerFinEintrag& eintrag : zeile.m_aEintraege) perioden += eintrag.m_nStunden > 0 ? 1 : 0;
    return perioden;
}

// The choice's current row must stay with its course against the
// alternative's row.
bool MussBinden(const CPerFinZeile& aktuell, const CPerFinZeile& alternative)
{
    if (aktuell.m_aEintraege.empty()) return true;
    const int perioden = StundenPerioden(aktuell);
    if (perioden != 1) return true;
    for (std::size_t i = 0; i < aktuell.m_aEintraege.size(); ++i) {
        const int r = aktuell.m_aEintraege[i].m_nStunden;
        const int a = alternative.GetStunden(static_cast<int>(i));
        if ((r == 0 && a > r) || (a == 0 && r > a)) return true;
    }
    return false;
}

}  // namespace

bool PerFinKursUmhaengen(CStudent& student, CWal& wal, CUnt* kurs, CFa* fach)
{
    CUnt* alterKurs = wal.m_pKurs;
    CFa* altesFach = wal.m_pFa;
    if (alterKurs != nullptr) DetachKurs(wal, student);
    if (student.AddKursWahl(kurs, fach, CStudent::kKonfliktZeigen) != nullptr) return true;
    if (alterKurs != nullptr) LinkKurs(wal, alterKurs, altesFach, student);
    return false;
}

bool CFensterPerFin::KurswahlenBeachten() const
{
    return m_nKurswahlenIgnorieren == 0 && !kursplanung::FillStudenten().empty();
}

int CFensterPerFin::KurswahlenPruefenOpt()
{
    if (!KurswahlenBeachten()) return 1;
    kursplanung::Aktualisieren();
    const std::vector<SWahl> wahlen = AlleWahlen();
    std::vector<SWahl> gelistet;
    for (const SWahl& eintrag : wahlen) {
        if (eintrag.wal->AlleIgnoriert()) {
            eintrag.wal->m_nFlags |= CWal::kBeiseite;
        } else if (!eintrag.wal->HasFreeKurs(*eintrag.student)) {
            gelistet.push_back(eintrag);
        }
    }
    if (!BeiseiteFragen(gelistet, 72003, GetFrage(kFrageOhneAlternative))) return 0;
    for (const SWahl& eintrag : wahlen) {
        if (!IstBeiseite(*eintrag.wal)) KursZuordnen(*eintrag.student, *eintrag.wal);
    }
    return 1;
}

int CFensterPerFin::KurswahlenPruefenPerioden()
{
    if (!KurswahlenBeachten()) return 1;
    kursplanung::Aktualisieren();
    const std::vector<SWahl> wahlen = AlleWahlen();
    std::vector<SWahl> gelistet;
    for (const SWahl& eintrag : wahlen) {
        if (!IstBeiseite(*eintrag.wal) && (eintrag.wal->m_pKurs == nullptr || eintrag.wal->m_pFa == nullptr)) {
            gelistet.push_back(eintrag);
        }
    }
    if (!BeiseiteFragen(gelistet, 72005, GetFrage(kFrageOhneKurs))) return 0;
    for (const SWahl& eintrag : wahlen) {
        CWal& wal = *eintrag.wal;
        if (IstBeiseite(wal) || wal.m_pKurs == nullptr) continue;
        const CPerFinZeile* aktuell = FindZeile(*wal.m_pKurs);
        if (aktuell == nullptr) continue;
        for (const CWalEintrag& alternative : wal.m_aEintraege) {
            if (alternative.m_pKurs == nullptr || (alternative.m_pKurs == wal.m_pKurs && alternative.m_pFa == wal.m_pFa)) continue;
            const CPerFinZeile* zeile = FindZeile(*alternative.m_pKurs);
            if (zeile != nullptr && MussBinden(*aktuell, *zeile)) {
                wal.m_nFlags |= CWal::kNurKurs;
                break;
            }
        }
    }
    return 1;
}
