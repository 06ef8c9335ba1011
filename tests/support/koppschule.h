#pragma once
// Lessons with coupling lines for the tests of the element and coupling
// queries: each line names a subject, classes, a teacher and, when given, a
// room row of its own; the lesson's arrays hold each element once, in the
// order the lines name them. The lessons belong to the lesson list; classes
// and teachers list them.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace koppschule {

struct Zeile {
    CFa* fa = nullptr;
    std::vector<CKla*> klassen;
    CLe* le = nullptr;
    CRaum* raum = nullptr;    // planned room of the line's room row
    CRaum* wunsch = nullptr;  // wanted room of that row
};

// The position of the element in the array (from 1), appended when absent.
template <class T>
std::uint8_t Position(std::vector<T*>& array, T* element)
{
    auto it = std::find(array.begin(), array.end(), element);
    if (it == array.end()) {
        array.push_back(element);
        return static_cast<std::uint8_t>(array.size());
    }
    return static_cast<std::uint8_t>(it - array.begin() + 1);
}

inline CUnt& NeuerUnt(int nummer, std::initializer_list<Zeile> zeilen, int stunden = 1)
{
    CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
    unt->m_nNummer = nummer;
    unt->m_nStunden = static_cast<std::uint8_t>(stunden);
    unt->EnsureStdAnzahl();
    for (const Zeile& z : zeilen) {
        CKoppZeile zeile;
        if (z.fa != nullptr) zeile.m_nFaIndex = Position(unt->m_apFa, z.fa);
        if (z.le != nullptr) {
            zeile.m_nLeIndex = Position(unt->m_apLe, z.le);
            if (std::find(z.le->m_apUnterrichte.begin(), z.le->m_apUnterrichte.end(), unt) ==
                z.le->m_apUnterrichte.end()) {
                z.le->m_apUnterrichte.push_back(unt);
            }
        }
        for (CKla* kla : z.klassen) {
            zeile.m_aKlaIndex.push_back(Position(unt->m_apKla, kla));
            if (std::find(kla->m_apUnterrichte.begin(), kla->m_apUnterrichte.end(), unt) == kla->m_apUnterrichte.end()) {
                kla->m_apUnterrichte.push_back(unt);
            }
        }
        if (z.raum != nullptr || z.wunsch != nullptr) {
            CUntRaumZeile raumZeile;
            raumZeile.m_pRaum = z.raum;
            raumZeile.m_pWunschRaum = z.wunsch;
            unt->m_aRaumZeilen.push_back(raumZeile);
            zeile.m_nRaumIndex = static_cast<std::uint8_t>(unt->m_aRaumZeilen.size());
        }
        unt->m_aKoppZeilen.push_back(zeile);
    }
    unt->m_aKlaZeichen.assign(unt->m_apKla.size(), ' ');
    unt->SetZeilenAnzahl(static_cast<int>(unt->m_aRaumZeilen.size()), 1);
    unt->RecountOffen();
    return *unt;
}

// Weekly period `n` (from 0) stands at the slot, in the given rooms (the
// planned rooms when none are given).
inline CUntStd& Platziere(CUnt& unt, int n, int stunde, std::initializer_list<CRaum*> raeume = {})
{
    CUntStd& std = unt.m_aStd[static_cast<std::size_t>(n)];
    std.m_nStunde = static_cast<std::int16_t>(stunde);
    std.m_apRaeume.clear();
    if (raeume.size() == 0) {
        for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) std.m_apRaeume.push_back(zeile.m_pRaum);
    } else {
        std.m_apRaeume.assign(raeume.begin(), raeume.end());
    }
    unt.RecountOffen();
    return std;
}

// The lessons of the list that are not deleted, in list order.
inline std::vector<CUnt*> Lebende()
{
    std::vector<CUnt*> result;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht()) result.push_back(unt.get());
    }
    return result;
}

}  // namespace koppschule
