#pragma once
// The break window of a class or teacher (its day values: the periods from
// one to another kept free on a number of days). At the preparation of a
// run the days are chosen on which the window stays free: the days whose
// window holds the fewest hours that stand already, a day whose window the
// time requests block anyway first, then the earlier day. The free slots
// of the window are closed on those days, and the repairs treat them as
// blocked for the element's lessons, so that no hour stays there.

#include <cstdint>
#include <unordered_map>

class CStpEl;

class CPausenFenster {
public:
    // Chooses the days for every class and teacher of the school with a
    // window and closes its free slots on them; forgets those of before.
    void Festlegen();
    // The slot lies in the element's window on a day it stays free.
    [[nodiscard]] bool Gesperrt(const CStpEl& element, int stunde) const;
    [[nodiscard]] bool Leer() const { return m_Tage.empty(); }
    // The days (bit d for day d) on which the element's window stays free.
    [[nodiscard]] std::uint32_t Tage(const CStpEl& element) const;

private:
    std::unordered_map<const CStpEl*, std::uint32_t> m_Tage;
};
