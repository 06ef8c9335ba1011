#pragma once
// SUntZelle: one occupancy cell a lesson's placement holds: an element
// (class, teacher, student or room) and a slot of the week.

#include <functional>

class CStpEl;

struct SUntZelle {
    CStpEl* m_pElement = nullptr;
    int m_nStunde = 0;

    friend bool operator==(const SUntZelle&, const SUntZelle&) = default;
    friend bool operator<(const SUntZelle& a, const SUntZelle& b)
    {
        if (a.m_nStunde != b.m_nStunde) return a.m_nStunde < b.m_nStunde;
        return std::less<const CStpEl*>()(a.m_pElement, b.m_pElement);
    }
};
