#pragma once
// What the open school holds that a round trip through interface files is
// to keep: elements, lessons, placements, exams.

#include <ostream>

#include "exams/klausur.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace schulbestand {

struct Bestand {
    int klassen = 0;
    int lehrer = 0;
    int raeume = 0;
    int faecher = 0;
    int unterrichte = 0;
    int platzierungen = 0;
    int klausuren = 0;
    bool operator==(const Bestand&) const = default;
};

inline std::ostream& operator<<(std::ostream& aus, const Bestand& b)
{
    return aus << "K" << b.klassen << " L" << b.lehrer << " R" << b.raeume << " F" << b.faecher << " U" << b.unterrichte
               << " P" << b.platzierungen << " E" << b.klausuren;
}

inline Bestand BestandJetzt()
{
    const auto aktive = [](char art) {
        int n = 0;
        for (const auto& e : TheDaten().GetListe(art)->Elemente()) n += e->IsGeloescht() ? 0 : 1;
        return n;
    };
    Bestand b;
    b.klassen = aktive('K');
    b.lehrer = aktive('L');
    b.raeume = aktive('R');
    b.faecher = aktive('F');
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        ++b.unterrichte;
        b.platzierungen += static_cast<int>(unt->m_aStd.size());
    }
    for (const auto& klausur : TheKlausurListe().m_apKlausuren) b.klausuren += klausur->m_bGeloescht ? 0 : 1;
    return b;
}

}  // namespace schulbestand
