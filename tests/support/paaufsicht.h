#pragma once
// Helpers of the break-supervision tests on the small school: a
// supervision entry appended to a corridor, and a placed one-period lesson.

#include <cstdint>

#include "model/gang.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "support/fixture.h"
#include "support/stpelschule.h"

namespace testpa {

// The entry's teacher is linked as the data file's load links it; the
// entry's index.
inline int Aufsicht(CGang& gang, int tag, int pause, int minuten, CLe* lehrer = nullptr)
{
    CAufsichtEintrag eintrag;
    eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
    eintrag.m_nPause = static_cast<std::uint16_t>(pause);
    eintrag.m_nArt = static_cast<std::uint8_t>(minuten);
    if (lehrer != nullptr) {
        eintrag.m_pElement = lehrer;
        eintrag.m_strName = lehrer->m_strName;
    }
    gang.m_aAufsichten.push_back(eintrag);
    return static_cast<int>(gang.m_aAufsichten.size()) - 1;
}

// The teachers and rooms of the small school get room for 30 slots.
inline void SlotsDimensionieren(const fixture::Schule& schule)
{
    for (CLe* le : {schule.hugo, schule.maier, schule.schmidt})
        if (le->m_aSlots.size() < 31) le->m_aSlots.Dimensionieren(30);
    for (CRaum* raum : {schule.r101, schule.r102})
        if (raum->m_aSlots.size() < 31) raum->m_aSlots.Dimensionieren(30);
}

// A one-period lesson of class 1a and the teacher, in the room when one is
// given, placed at the slot.
inline void Stunde(stpelschule::Unterrichte& unterrichte, const fixture::Schule& schule, CLe* lehrer, CRaum* raum, int slot)
{
    CUnt& unt = raum != nullptr ? unterrichte.Neu(1, {schule.k1a}, {lehrer}, {raum})
                                : unterrichte.Neu(1, {schule.k1a}, {lehrer});
    CKoppZeile zeile;
    zeile.m_nLeIndex = 1;
    zeile.m_aKlaIndex = {1};
    zeile.m_nRaumIndex = raum != nullptr ? 1 : 0;
    unt.m_aKoppZeilen.push_back(zeile);
    if (raum != nullptr)
        stpelschule::Unterrichte::Platziere(unt, 0, slot, {lehrer, raum});
    else
        stpelschule::Unterrichte::Platziere(unt, 0, slot, {lehrer});
}

}  // namespace testpa
