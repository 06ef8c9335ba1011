#include "model/untschueler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/zeigermenge.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"

void CUntSchueler::CopyFrom(const CUntSchueler& quelle)
{
    m_apStudenten = quelle.m_apStudenten;
    m_nLeer = quelle.m_nLeer;
    m_nMinimum = quelle.m_nMinimum;
    m_nMaximum = quelle.m_nMaximum;
}

bool CUntSchueler::IsGleich(const CUntSchueler* a, const CUntSchueler* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return a->m_nLeer == b->m_nLeer && a->m_nMinimum == b->m_nMinimum && a->m_nMaximum == b->m_nMaximum &&
           PtrArraySameSet(a->m_apStudenten, b->m_apStudenten, 0);
}

void CUntSchueler::Detach(const CUnt& unt)
{
    if (unt.IsGeloescht()) {
        // The choice keeps its subject and stored number, so that the
        // student's course search can link it again.
        const std::vector<CStudent*> studenten = m_apStudenten;
        for (CStudent* student : studenten) {
            if (student == nullptr) continue;
            std::vector<CWal*> verwaist;
            for (const auto* liste : {&student->m_apWahlen, &student->m_apWahlenPerioden}) {
                for (const auto& wal : *liste) {
                    if (wal->m_pKurs != &unt) continue;
                    wal->m_pKurs = nullptr;
                    if (wal->m_nSchluessel == 0) PtrArrayAddUnique(verwaist, wal.get());
                }
            }
            for (CWal* wal : verwaist) student->DeleteWahl(wal);
            std::erase(student->m_apUnterrichte, &unt);
        }
    }
    m_apStudenten.clear();
    m_nMinimum = 0;
    m_nMaximum = 0;
}

namespace {

// Numbers the students of the student list by their position, once one of
// them has no number: the fixed order of the course student lists.
void KursFolgeNummerieren(const std::vector<CStudent*>& studenten)
{
    if (std::all_of(studenten.begin(), studenten.end(), [](const CStudent* s) { return s->m_nKursFolge != 0; })) return;
    const CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr) return;
    std::uint32_t folge = 0;
    for (const auto& element : liste->Elemente()) {
        if (auto* student = dynamic_cast<CStudent*>(element.get())) student->m_nKursFolge = ++folge;
    }
}

// The key of the fixed order: first students of a group, then the number.
std::pair<int, std::uint32_t> KursFolge(const CStudent* s)
{
    return {(s->m_nStudentFlags & CStudent::kGruppenErster) != 0 ? 0 : 1, s->m_nKursFolge};
}

bool IstGeordnet(const std::vector<CStudent*>& studenten)
{
    return std::is_sorted(studenten.begin(), studenten.end(),
                          [](const CStudent* a, const CStudent* b) { return KursFolge(a) < KursFolge(b); });
}

}  // namespace

void SortKursStudenten(std::vector<CStudent*>& studenten, int flags)
{
    if ((flags & kKursStudFolge) != 0) {
        KursFolgeNummerieren(studenten);
        // Already in order: nothing to do (the common case of the scans).
        if (IstGeordnet(studenten)) return;
        std::stable_sort(studenten.begin(), studenten.end(),
                         [](const CStudent* a, const CStudent* b) { return KursFolge(a) < KursFolge(b); });
    } else if ((flags & (kKursStudKlasse | kKursStudName)) != 0) {
        const bool klasse = (flags & kKursStudKlasse) != 0;
        std::stable_sort(studenten.begin(), studenten.end(), [klasse](const CStudent* a, const CStudent* b) {
            if (klasse) {
                const int r = CompareNational(a->m_pKlasse != nullptr ? a->m_pKlasse->m_strName : std::string(),
                                              b->m_pKlasse != nullptr ? b->m_pKlasse->m_strName : std::string());
                if (r != 0) return r < 0;
            }
            return CompareNational(a->m_strName, b->m_strName) < 0;
        });
    }
}

CStudent* StudentKollision(const CUnt& a, const CUnt& b)
{
    if (a.m_pSchueler == nullptr || b.m_pSchueler == nullptr) return nullptr;
    std::vector<CStudent*>& listeA = a.m_pSchueler->m_apStudenten;
    std::vector<CStudent*>& listeB = b.m_pSchueler->m_apStudenten;
    SortKursStudenten(listeA, kKursStudFolge);
    SortKursStudenten(listeB, kKursStudFolge);
    // Side by side; students of equal keys (not numbered, outside the
    // student list) are compared within their run.
    std::size_t j = 0;
    for (CStudent* student : listeA) {
        const auto key = KursFolge(student);
        while (j < listeB.size() && KursFolge(listeB[j]) < key) ++j;
        for (std::size_t k = j; k < listeB.size() && KursFolge(listeB[k]) == key; ++k) {
            if (listeB[k] == student) return student;
        }
    }
    return nullptr;
}

bool CUnt::HatGemeinsameStudenten(const CUnt& anderer) const
{
    if (m_pSchueler == nullptr || anderer.m_pSchueler == nullptr) return false;
    return PtrArrayFirstCommon(m_pSchueler->m_apStudenten, anderer.m_pSchueler->m_apStudenten) != nullptr;
}

int GetKursStudentenZahl(const CUnt* unt, const CFa* fach, bool nachVorn)
{
    if (unt == nullptr || unt->m_pSchueler == nullptr) return 0;
    std::vector<CStudent*>& studenten = unt->m_pSchueler->m_apStudenten;
    const auto gezaehlt = [unt, fach](const CStudent* s) {
        const CWal* wal = s->GetWahlFuerKurs(unt, fach);
        return wal != nullptr && (fach == nullptr || wal->m_pFa == nullptr || wal->m_pFa == fach);
    };
    if (nachVorn) {
        const auto ende = std::stable_partition(studenten.begin(), studenten.end(), gezaehlt);
        return static_cast<int>(ende - studenten.begin());
    }
    return static_cast<int>(std::count_if(studenten.begin(), studenten.end(), gezaehlt));
}
