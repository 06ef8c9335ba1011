#pragma once
// Lessons of the program's lesson list for the list tests: each with its
// number and elements, appended as the reader appends them.

#include <initializer_list>
#include <memory>

#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/untliste.h"

namespace untlisteschule {

inline CUnt& Neu(int nummer, std::initializer_list<CKla*> klassen = {}, std::initializer_list<CLe*> lehrer = {},
                 std::initializer_list<CFa*> faecher = {})
{
    CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
    unt->m_nNummer = nummer;
    unt->m_apKla = klassen;
    unt->m_apLe = lehrer;
    unt->m_apFa = faecher;
    return *unt;
}

inline void Loeschen(CUnt& unt) { unt.m_nFlags2 |= CUnt::kGeloescht; }
inline void Inaktiv(CUnt& unt) { unt.m_nZustand2 |= CUnt::kZ2Inaktiv; }

}  // namespace untlisteschule
