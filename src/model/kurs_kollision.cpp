// The collision test of one course against a student's other choices.

#include <algorithm>
#include <vector>

#include "model/detail/kurswahl.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/unthilfen.h"

namespace {

constexpr int kKollGleicherKurs = 10044;  // "Student hat diesen Unterricht bereits gewählt"
constexpr int kKollTeilung = 10043;       // "Student kann nicht 2 Unterrichte mit selber Teilungsnummer haben"
constexpr int kKollBand = 10079;          // "2 Kurse eines Schülers liegen im selben Band"
constexpr int kKollStunde = 22116;        // "Kollision."

}  // namespace

bool kurswahl::ImSelbenBand(const CUnt& a, const CUnt& b)
{
    std::vector<CUntFolg*> baender;
    FindUntFolgen(&a, baender, kFolgenNurBaender);
    return std::ranges::any_of(baender, [&b](const CUntFolg* band) {
        return !band->IsGeloescht() && kurswahl::Enthaelt(band->m_apUnterrichte, &b);
    });
}

CWal* CStudent::GetKollision(const CWal* wal, const CWalEintrag* eintrag, int* code, int arten) const
{
    if (code != nullptr) *code = 0;
    const CUnt* kurs = eintrag != nullptr ? eintrag->m_pKurs : (wal != nullptr ? wal->m_pKurs : nullptr);
    if (kurs == nullptr) return nullptr;
    if ((arten & kKollisionAlle) != 0) arten = kKonfliktGleicherKurs | kKonfliktTeilung | kKonfliktBand | kKonfliktKollision;
    const char teilung = kurswahl::Teilungszeichen(*kurs, m_pKlasse);
    const bool stunden = (arten & kKonfliktKollision) != 0 && TheStudentSchalter().m_bKollision;
    for (const auto& andere : m_apWahlen) {
        const CUnt* anderer = andere->m_pKurs;
        if (andere.get() == wal || anderer == nullptr || !kurs->OverlapsDates(anderer, 0)) continue;
        int meldung = 0;
        if (anderer == kurs) {
            if ((arten & kKonfliktGleicherKurs) != 0) meldung = kKollGleicherKurs;
        } else if ((arten & kKonfliktBand) != 0 && kurswahl::ImSelbenBand(*kurs, *anderer)) {
            meldung = kKollBand;
        } else if (stunden && KurseKollidieren(*kurs, *anderer)) {
            meldung = kKollStunde;
        } else if ((arten & kKonfliktTeilung) != 0 && teilung != 0 &&
                   kurswahl::Teilungszeichen(*anderer, m_pKlasse) == teilung) {
            meldung = kKollTeilung;
        }
        if (meldung != 0) {
            if (code != nullptr) *code = meldung;
            return andere.get();
        }
    }
    return nullptr;
}
