#pragma once
// CElementHalbtag: the preferred room per half-day of every class and
// teacher with a home room. It counts, half-day by half-day, the element's
// hours held in rooms of its rows' chains, then chooses the room of the home
// room's chain that fits the half-day best; with the element marking on, a
// room that holds most of the element's hours keeps them (fixed mark).

#include <map>
#include <vector>

class CRaum;
class CRaumOptimierung;
class CStpEl;

class CElementHalbtag {
public:
    explicit CElementHalbtag(CRaumOptimierung& opt) : m_Opt(opt) {}

    // Every class ('K') or teacher ('L') with a home room.
    void Run(char art);
    // One slot of the element in half-day order (see raumhalbtag.cpp).
    void CountHalfDay(CStpEl& element, int stunde);
    // The preferred room of the element's half-day.
    void ChooseRoom(CStpEl& element, int halbtag);

    // The element's preferred room of the half-day (index from 1); null
    // when none was chosen.
    [[nodiscard]] CRaum* Vorzug(const CStpEl* element, int halbtag) const;
    // Forgets every preferred room.
    void Leeren() { m_Vorzug.clear(); }

private:
    CRaumOptimierung& m_Opt;
    // Per element one room per half-day (index 0 unused).
    std::map<const CStpEl*, std::vector<CRaum*>> m_Vorzug;
    // The half-day being counted.
    int m_nBedarf = 0;     // needed capacity
    int m_nGezaehlt = 0;   // hours counted
    std::vector<bool> m_abTag;  // per slot of the half-day: the day is marked
    bool m_bTagMarkiert = false;
};
