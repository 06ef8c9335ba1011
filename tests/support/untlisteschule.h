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
    // As after reading: the validity range is given, not computed.
    unt->m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Zeitbereich);
    return *unt;
}

inline void Loeschen(CUnt& unt) { unt.m_nFlags2 |= CUnt::kGeloescht; }
// Ignored by its letter I, so that a recalculation keeps it inactive.
inline void Inaktiv(CUnt& unt)
{
    unt.m_nFlags |= CUnt::kIgnoriert;
    unt.m_nZustand2 |= CUnt::kZ2Inaktiv;
}

}  // namespace untlisteschule
