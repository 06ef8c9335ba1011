#pragma once
// Lessons of the lesson list and lesson sequences for the tests of the
// sequences, course choices and time lines, on top of the small school of
// the fixture. Lessons are placed by their entries only (no occupancy).

#include <initializer_list>
#include <memory>
#include <string>

#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace folgschule {

// A new lesson of the lesson list with the number, weekly periods,
// classes and teachers (one coupling line naming them); each element lists
// the lesson.
inline CUnt& NeuerUnt(int nummer, int stunden, std::initializer_list<CKla*> klassen,
                      std::initializer_list<CLe*> lehrer = {})
{
    CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
    unt->m_nNummer = nummer;
    unt->m_nStunden = static_cast<std::uint8_t>(stunden);
    unt->EnsureStdAnzahl();
    unt->RecountOffen();
    CKoppZeile zeile;
    for (CKla* kla : klassen) {
        unt->m_apKla.push_back(kla);
        unt->m_aKlaZeichen.push_back(' ');
        zeile.m_aKlaIndex.push_back(static_cast<std::uint8_t>(unt->m_apKla.size()));
        kla->m_apUnterrichte.push_back(unt);
    }
    for (CLe* le : lehrer) {
        unt->m_apLe.push_back(le);
        le->m_apUnterrichte.push_back(unt);
    }
    if (unt->m_apLe.size() == 1) zeile.m_nLeIndex = 1;
    unt->m_aKoppZeilen.push_back(zeile);
    return *unt;
}

// Weekly periods 0, 1, ... of the lesson stand at the slots.
inline void Platziere(CUnt& unt, std::initializer_list<int> stunden)
{
    std::size_t n = 0;
    for (const int stunde : stunden) unt.m_aStd[n++].m_nStunde = static_cast<std::int16_t>(stunde);
    unt.RecountOffen();
}

// A lesson of the planning list placed at the slots and entered into its
// elements; as after reading, it runs the whole year.
inline CUnt& Geplant(int nummer, int stunden, std::initializer_list<int> stellen, CKla* kla, CLe* le = nullptr)
{
    CUnt& unt = le != nullptr ? NeuerUnt(nummer, stunden, {kla}, {le}) : NeuerUnt(nummer, stunden, {kla});
    unt.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
    Platziere(unt, stellen);
    unt.RegisterAll(0);
    TheUntListe().m_apPlanListe.push_back(&unt);
    return unt;
}

// A new sequence of the settings object with the lessons.
inline CUntFolg& NeueFolge(const std::string& name, char art, std::initializer_list<CUnt*> unterrichte)
{
    auto& folgen = TheDaten().m_apUntFolgen;
    folgen.push_back(std::make_unique<CUntFolg>(art));
    CUntFolg& folge = *folgen.back();
    folge.m_strName = name;
    folge.m_apUnterrichte.assign(unterrichte.begin(), unterrichte.end());
    return folge;
}

}  // namespace folgschule
