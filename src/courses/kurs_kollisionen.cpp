#include "courses/kurs_kollisionen.h"

#include <algorithm>

#include "courses/kursbestand.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untschueler.h"

CKursKollision* CKursKollisionen::Find(const CKurs* kurs) const
{
    if (kurs == nullptr) return nullptr;
    const auto treffer = std::ranges::find_if(m_apEintraege, [kurs](const auto& e) { return e->m_pKurs == kurs; });
    return treffer != m_apEintraege.end() ? treffer->get() : nullptr;
}

CKursKollision& CKursKollisionen::FindOrAdd(CKurs* kurs)
{
    if (CKursKollision* eintrag = Find(kurs)) return *eintrag;
    auto& neu = m_apEintraege.emplace_back(std::make_unique<CKursKollision>());
    neu->m_pKurs = kurs;
    neu->m_apStudenten.reserve(5);
    return *neu;
}

int CKursKollisionen::Summe(int flags) const
{
    int summe = 0;
    for (const auto& eintrag : m_apEintraege) {
        if ((flags & kStudenten) != 0) summe += static_cast<int>(eintrag->m_apStudenten.size());
        if ((flags & kLehrer) != 0 && eintrag->m_pLe != nullptr) ++summe;
    }
    return summe;
}

namespace {

constexpr int kKollLehrer = 0x100;
constexpr int kKollStudenten = 0x200;

// The subject of the first coupling line of the lesson that the teacher
// teaches; null when none.
CFa* ErstesFachDesLehrers(const CUnt& unt, const CLe* lehrer)
{
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        if (zeile.m_nLeIndex == 0 || zeile.m_nLeIndex > unt.m_apLe.size()) continue;
        if (unt.m_apLe[zeile.m_nLeIndex - 1U] != lehrer) continue;
        if (zeile.m_nFaIndex != 0 && zeile.m_nFaIndex <= unt.m_apFa.size()) return unt.m_apFa[zeile.m_nFaIndex - 1U];
    }
    return nullptr;
}

}  // namespace

int CKursBestand::FindKollisionen(const std::vector<CUnt*>* unterrichte, const CKurs* kurs, CKursKollisionen& aus) const
{
    aus.DeleteAll();
    if (unterrichte == nullptr || kurs == nullptr || kurs->m_pUnt == nullptr) return 0;
    const CUnt& eigener = *kurs->m_pUnt;
    const auto kursVon = [this](const CUnt* unt, const CFa* fach) { return fach != nullptr ? FindKurs(unt, fach) : nullptr; };
    int ergebnis = 0;
    for (CUnt* anderer : *unterrichte) {
        if (anderer == nullptr || anderer == &eigener || anderer->IsGeloescht() || !eigener.OverlapsDates(anderer, 0)) continue;
        for (CLe* lehrer : eigener.m_apLe) {
            if (lehrer == nullptr || (lehrer->m_nLeFlagsA & CLe::kPlatzhalter) != 0) continue;
            if (std::ranges::find(anderer->m_apLe, lehrer) == anderer->m_apLe.end()) continue;
            CKursKollision& eintrag = aus.FindOrAdd(kursVon(anderer, ErstesFachDesLehrers(*anderer, lehrer)));
            eintrag.m_pUnt = anderer;
            eintrag.m_pLe = lehrer;
            ergebnis |= kKollLehrer;
        }
        if (eigener.m_pSchueler == nullptr || anderer->m_pSchueler == nullptr) continue;
        const std::vector<CStudent*>& dort = anderer->m_pSchueler->m_apStudenten;
        const CFa* erstesFach = anderer->m_apFa.empty() ? nullptr : anderer->m_apFa.front();
        for (CStudent* student : eigener.m_pSchueler->m_apStudenten) {
            if (student == nullptr || std::ranges::find(dort, student) == dort.end()) continue;
            CKursKollision& eintrag = aus.FindOrAdd(kursVon(anderer, erstesFach));
            eintrag.m_pUnt = anderer;
            eintrag.m_apStudenten.push_back(student);
            ergebnis |= kKollStudenten;
        }
    }
    return ergebnis;
}
