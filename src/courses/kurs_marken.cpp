#include "courses/kurs_marken.h"

#include <algorithm>

#include "model/dokumentaenderung.h"
#include "model/student.h"
#include "model/wal.h"

int MarkKurseInListe(const std::vector<CKurs*>& kurse, const std::vector<CKurs*>* zweite, int flags)
{
    if ((flags & kursmarken::kNeuMarkieren) != 0) {
        for (CKurs* kurs : kurse) {
            kurs->m_nFlags &= static_cast<std::uint8_t>(~CKurs::kInListe);
            if (zweite != nullptr && std::ranges::find(*zweite, kurs) != zweite->end()) kurs->m_nFlags |= CKurs::kInListe;
        }
    }
    const bool ohne = (flags & kursmarken::kOhneMarke) != 0;
    return static_cast<int>(std::ranges::count_if(kurse, [ohne](const CKurs* k) { return ((k->m_nFlags & CKurs::kInListe) != 0) != ohne; }));
}

namespace {

constexpr std::uint8_t kWahlMarken = CKurs::kImKurs | CKurs::kMoeglich | CKurs::kImFach | CKurs::kFachMoeglich;

bool ReserveNenntKurs(const std::vector<CWalEintrag>& eintraege, const CKurs& kurs)
{
    return std::ranges::any_of(eintraege, [&kurs](const CWalEintrag& e) { return e.m_pKurs == kurs.m_pUnt && e.m_pFa == kurs.m_pFa; });
}

// A choice without a course and with exactly one possible course takes it
// when it collides with none of the student's other choices.
void EinzigeAlternativeZuordnen(CStudent& student, CWal& wal)
{
    if (wal.m_pKurs != nullptr || wal.m_aEintraege.size() != 1) return;
    const CWalEintrag& eintrag = wal.m_aEintraege.front();
    if (eintrag.m_pKurs == nullptr) return;
    int code = 0;
    if (student.GetKollision(&wal, &eintrag, &code, CStudent::kKollisionAlle) != nullptr) return;
    if (LinkKurs(wal, eintrag.m_pKurs, eintrag.m_pFa, student)) MarkDokumentGeaendert();
}

void MarkiereKurs(CKurs& kurs, CStudent& student, CWal& wal)
{
    // The assignment comes first, so that the course's marks show it.
    EinzigeAlternativeZuordnen(student, wal);
    if (wal.m_pKurs == kurs.m_pUnt) {
        kurs.m_nFlags |= CKurs::kImKurs;
        if (wal.m_pFa == kurs.m_pFa) kurs.m_nFlags |= CKurs::kImFach;
    }
    for (const CWalEintrag& eintrag : wal.m_aEintraege) {
        if (eintrag.m_pKurs != kurs.m_pUnt) continue;
        kurs.m_nFlags |= CKurs::kMoeglich;
        if (eintrag.m_pFa == kurs.m_pFa) kurs.m_nFlags |= CKurs::kFachMoeglich;
    }
    if (!wal.m_aEintraege.empty() && ReserveNenntKurs(wal.m_aUnterEintraege, kurs)) kurs.m_nFlags2 |= CKurs::kReserve;
}

}  // namespace

int MarkKurseFuerStudent(const std::vector<CKurs*>& kurse, CStudent& student, int flags)
{
    const bool markieren = (flags & kursmarken::kMarkieren) != 0;
    int meisteAlternativen = 0;
    int nichtGewaehlt = 0;
    int angeboten = 0;
    for (CKurs* kurs : kurse) {
        if (markieren) {
            kurs->m_nFlags &= static_cast<std::uint8_t>(~kWahlMarken);
            kurs->m_nFlags2 &= static_cast<std::uint8_t>(~CKurs::kReserve);
        }
        CWahlIter iter;
        for (CWal* wal = student.NextWahl(iter, CStudent::kWahlStart); wal != nullptr; wal = student.NextWahl(iter, 0)) {
            meisteAlternativen = std::max(meisteAlternativen, iter.m_nEintraege);
            if (markieren) MarkiereKurs(*kurs, student, *wal);
        }
        if ((kurs->m_nFlags & (CKurs::kImFach | CKurs::kFachMoeglich)) == 0) ++nichtGewaehlt;
        if ((kurs->m_nFlags & CKurs::kFachMoeglich) != 0) ++angeboten;
    }
    if ((flags & kursmarken::kNichtGewaehlt) != 0) return nichtGewaehlt;
    if ((flags & kursmarken::kAngeboten) != 0) return angeboten;
    return meisteAlternativen;
}

int ResetKursMarks(const std::vector<CKurs*>& kurse)
{
    for (CKurs* kurs : kurse) kurs->m_nMarke = 0;
    return static_cast<int>(kurse.size());
}

void DeleteAllKurse(KursListe& kurse)
{
    kurse.clear();
    kurse.reserve(100);
}
