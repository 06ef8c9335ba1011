// The band slots of a course: the bands it is placed in while bands are
// planned, and the students it has assigned.

#include <algorithm>
#include <cassert>
#include <utility>

#include "model/band_kursband.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

void CTeilOptKurs::Reset()
{
    std::vector<std::uint8_t> sperren = std::move(m_aSperren);
    std::fill(sperren.begin(), sperren.end(), std::uint8_t{0});
    *this = CTeilOptKurs{};
    m_aSperren = std::move(sperren);
}

int CKurs::CountZugeordnete() const
{
    if (m_pUnt == nullptr || m_pUnt->m_pSchueler == nullptr) return 0;
    int anzahl = 0;
    for (const CStudent* student : m_pUnt->m_pSchueler->m_apStudenten) {
        if (student == nullptr) continue;
        const CWal* wal = student->GetWahlFuerKurs(m_pUnt, m_pFa);
        if (wal != nullptr && wal->m_pKurs == m_pUnt && wal->m_pFa == m_pFa) ++anzahl;
    }
    return anzahl;
}

int CKurs::IndexOfBand(const CKursBand* band) const
{
    const auto it = std::find(m_apBandSlots.begin(), m_apBandSlots.end(), band);
    return it == m_apBandSlots.end() ? -1 : static_cast<int>(it - m_apBandSlots.begin());
}

void CKurs::SetBand(CKursBand* band)
{
    const int frei = IndexOfBand(nullptr);
    assert(frei >= 0 && "a course is placed without an empty band slot");
    if (frei >= 0) {
        m_apBandSlots[static_cast<std::size_t>(frei)] = band;
    } else {
        m_apBandSlots.push_back(band);
    }
    if (band != nullptr) {
        band->AddKurs(this);
        if (m_nOffen > band->GetStunden()) {
            m_nOffen = static_cast<std::uint8_t>(m_nOffen - band->GetStunden());
            ++band->m_nOffeneKurse;
        } else {
            m_nOffen = 0;
        }
        band->m_nStudentenSumme += m_nSchueler;
    }
    NormalizeBandSlots();
}

void CKurs::RemoveBand(CKursBand* band)
{
    if (band == nullptr) return;
    const int slot = IndexOfBand(band);
    if (slot >= 0) m_apBandSlots[static_cast<std::size_t>(slot)] = nullptr;
    const int eintrag = band->IndexOfKurs(this);
    if (eintrag < 0) return;
    band->m_apKurse[static_cast<std::size_t>(eintrag)] = nullptr;
    if (m_nOffen > 0) --band->m_nOffeneKurse;
    m_nOffen = static_cast<std::uint8_t>(std::min(255, m_nOffen + band->GetStunden()));
    band->m_nStudentenSumme -= m_nSchueler;
    NormalizeBandSlots();
}

void CKurs::NormalizeBandSlots()
{
    auto& slots = m_apBandSlots;
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        if (slots[i] == nullptr && slots[i + 1] != nullptr) std::swap(slots[i], slots[i + 1]);
    }
    while (slots.size() > 1 && slots.back() == nullptr) slots.pop_back();
    assert(!slots.empty() && "a course without band slots");
    if (slots.empty() || slots.front() == nullptr || m_nOffen == 0) return;
    slots.push_back(nullptr);
    for (std::size_t i = slots.size() - 1; i-- > 0;) {
        if (slots[i] != nullptr && slots[i + 1] == nullptr) std::swap(slots[i], slots[i + 1]);
    }
}

CKursBand* CKurs::GetErstesBand() const
{
    assert(!m_apBandSlots.empty() && "a course without band slots");
    for (CKursBand* band : m_apBandSlots) {
        if (band != nullptr && !band->IsGeloescht() && band->m_aArbeit[2] != 1) return band;
    }
    return m_apBandSlots.empty() ? nullptr : m_apBandSlots.front();
}
