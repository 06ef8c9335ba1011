// The two student counts of the coupling lines filled from the course
// choices of the lesson's students or from the student counts of its
// classes.

#include <algorithm>
#include <cstdint>

#include "model/fa.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"

void CUnt::ZaehleWahlSchueler(const CFa* fa, int& erste, int& zweite) const
{
    erste = 0;
    zweite = 0;
    if (m_pSchueler == nullptr) return;
    for (const CStudent* student : m_pSchueler->m_apStudenten) {
        if (student == nullptr || student->GetWahlFuerKurs(this, fa) == nullptr) continue;
        if ((student->m_nStudentFlags & CStudent::kWeiblich) != 0) {
            ++zweite;
        } else {
            ++erste;
        }
    }
}

void CUnt::SummeKlassenSchueler(int& erste, int& zweite) const
{
    erste = 0;
    zweite = 0;
    for (const CKla* kla : m_apKla) {
        if (kla == nullptr) continue;
        if ((kla->m_nKlaFlagsA & CKla::kMaennlichLeer) == 0) erste += kla->m_nMaennlich;
        if ((kla->m_nKlaFlagsA & CKla::kWeiblichLeer) == 0) zweite += kla->m_nWeiblich;
    }
}

int CUnt::SchuelerzahlenEintragen()
{
    constexpr int kMaxZeilenSchueler = 999;
    constexpr auto kBeideLeer = static_cast<std::uint8_t>(CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer);
    int gefuellt = 0;
    for (CKoppZeile& zeile : m_aKoppZeilen) {
        const CFa* fa = GetFa(zeile.m_nFaIndex);
        if (fa == nullptr) continue;
        int erste = 0;
        int zweite = 0;
        if (m_pSchueler != nullptr) {
            ZaehleWahlSchueler(fa, erste, zweite);
        } else {
            // Counts given for the line stay as they are.
            if (m_aKoppZeilen.size() != 1 || (zeile.m_nFlags & kBeideLeer) == 0) continue;
            SummeKlassenSchueler(erste, zweite);
        }
        // A line holds at most 999 students per count.
        zeile.m_nSchueler1 = static_cast<std::int16_t>(std::min(erste, kMaxZeilenSchueler));
        zeile.m_nSchueler2 = static_cast<std::int16_t>(std::min(zweite, kMaxZeilenSchueler));
        zeile.m_nFlags &= static_cast<std::uint8_t>(~kBeideLeer);
        ++gefuellt;
    }
    return gefuellt;
}
