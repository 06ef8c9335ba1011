#pragma once
// Lessons for the timetable-element tests: lessons owned by the test, their
// elements, their placements and the slot records they hold, set as the
// lesson list and the placement code will set them.

#include <initializer_list>
#include <memory>
#include <vector>

#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"

namespace stpelschule {

class Unterrichte {
public:
    // A new lesson of `stunden` weekly periods, all open, with the classes,
    // teachers and one room row per planned room; each class, teacher and
    // room lists it among its lessons.
    CUnt& Neu(int stunden, std::initializer_list<CKla*> klassen, std::initializer_list<CLe*> lehrer = {},
              std::initializer_list<CRaum*> raeume = {})
    {
        auto unt = std::make_unique<CUnt>();
        unt->m_nStunden = static_cast<std::uint8_t>(stunden);
        unt->m_nOffen = static_cast<std::uint8_t>(stunden);
        unt->m_aStd.resize(static_cast<std::size_t>(stunden));
        for (CKla* kla : klassen) {
            unt->m_apKla.push_back(kla);
            kla->m_apUnterrichte.push_back(unt.get());
        }
        for (CLe* le : lehrer) {
            unt->m_apLe.push_back(le);
            le->m_apUnterrichte.push_back(unt.get());
        }
        for (CRaum* raum : raeume) {
            CUntRaumZeile zeile;
            zeile.m_pRaum = raum;
            unt->m_aRaumZeilen.push_back(zeile);
            raum->m_apUnterrichte.push_back(unt.get());
        }
        m_apUnt.push_back(std::move(unt));
        return *m_apUnt.back();
    }

    // Places weekly period `n` (from 0) at the slot, in the lesson's rooms,
    // and writes the lesson into the free slot records of the elements (an
    // occupied one lists it as a further lesson).
    static CUntStd& Platziere(CUnt& unt, int n, int stunde, std::initializer_list<CStpEl*> elemente,
                              std::uint8_t flags = 0)
    {
        CUntStd& std = unt.m_aStd[static_cast<std::size_t>(n)];
        std.m_nStunde = static_cast<std::int16_t>(stunde);
        std.m_nFlags = flags;
        std.m_apRaeume.clear();
        for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) std.m_apRaeume.push_back(zeile.m_pRaum);
        if (unt.m_nOffen > 0) --unt.m_nOffen;
        // A half placement marks the lesson's half period as placed, as
        // the registration does.
        if ((flags & CUntStd::kZweiteHaelfte) != 0) unt.m_nZustand1 = static_cast<std::uint8_t>((unt.m_nZustand1 | 0x04) & ~0x08);
        if ((flags & CUntStd::kErsteHaelfte) != 0) unt.m_nZustand1 = static_cast<std::uint8_t>((unt.m_nZustand1 | 0x08) & ~0x04);
        for (CStpEl* element : elemente) {
            CStpElSlot& slot = element->m_aSlots[static_cast<std::size_t>(stunde)];
            if (slot.m_pUnt == nullptr) {
                slot.m_pUnt = &unt;
            } else {
                slot.m_nZustand |= CStpElSlot::kKollision;
                element->m_aSlots.NimmWeiteren(stunde, &unt);
            }
        }
        return std;
    }

private:
    std::vector<std::unique_ptr<CUnt>> m_apUnt;
};

}  // namespace stpelschule
