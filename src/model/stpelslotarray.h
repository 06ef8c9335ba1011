#pragma once
// The week timetable of a timetable element: one slot record per time slot of
// the week, addressed by the slot number of the time grid (1 .. P); record 0
// holds no slot. The table is always sized from the time grid in force.
//
// A slot record names one lesson, the holder. The further lessons registered
// at a slot (a collision, or lessons allowed to share it) stand in the
// table's list of further lessons, so that the lessons at a slot are counted
// and the next holder is found without walking the element's lessons.

#include <cstdint>
#include <vector>

class CUnt;

// One time slot of a timetable element.
struct CStpElSlot {
    // m_nZustand bits.
    static constexpr std::uint32_t kKollision = 0x01;  // a second lesson was placed into the occupied slot
    static constexpr std::uint32_t kFixiert = 0x08;    // copy of the placement's fixed flag
    static constexpr std::uint32_t kMarkiert = 0x10;   // copy of the placement's mark, or SetMarkBereich
    static constexpr std::uint32_t kRaumMarke = 0x100000;  // temporary room mark
    // Occupied at the last snapshot of the occupancy (MarkOccupancy); kept
    // apart from the planning's bits of the word.
    static constexpr std::uint32_t kBelegtVorher = 0x40000000;

    // In the minute timetable the upper half of the state word is the start minute.
    [[nodiscard]] int GetBeginn() const { return static_cast<int>(m_nZustand >> 16); }

    CUnt* m_pUnt = nullptr;        // the lesson at the slot; null = free
    std::uint32_t m_nZustand = 0;  // state word
    std::int16_t m_nLaenge = 0;    // minute timetable: length of the placement in minutes
};

// A lesson registered at a slot besides the slot record's lesson.
struct CStpElWeiterer {
    std::int32_t m_nStunde = 0;
    CUnt* m_pUnt = nullptr;
    friend bool operator==(const CStpElWeiterer&, const CStpElWeiterer&) = default;
};

class CStpElSlotArray : public std::vector<CStpElSlot> {
public:
    // One zeroed record per slot 1 .. stunden plus record 0; no further
    // lessons.
    void Dimensionieren(int stunden)
    {
        assign(static_cast<std::size_t>(stunden < 0 ? 0 : stunden) + 1, CStpElSlot{});
    }
    // The vector's operations that replace the records also drop the further
    // lessons (resize those beyond the new end).
    void clear()
    {
        std::vector<CStpElSlot>::clear();
        m_aWeitere.clear();
    }
    void assign(std::size_t anzahl, const CStpElSlot& wert)
    {
        std::vector<CStpElSlot>::assign(anzahl, wert);
        m_aWeitere.clear();
    }
    template <class It>
    void assign(It von, It bis)
    {
        std::vector<CStpElSlot>::assign(von, bis);
        m_aWeitere.clear();
    }
    void resize(std::size_t anzahl);

    // The record of a slot; null outside the table.
    [[nodiscard]] CStpElSlot* GetSlot(int stunde)
    {
        return stunde >= 0 && static_cast<std::size_t>(stunde) < size() ? &(*this)[static_cast<std::size_t>(stunde)] : nullptr;
    }
    [[nodiscard]] const CStpElSlot* GetSlot(int stunde) const
    {
        return stunde >= 0 && static_cast<std::size_t>(stunde) < size() ? &(*this)[static_cast<std::size_t>(stunde)] : nullptr;
    }
    // The lesson at a slot; null when free or outside the table.
    [[nodiscard]] CUnt* GetUnt(int stunde) const
    {
        const CStpElSlot* slot = GetSlot(stunde);
        return slot != nullptr ? slot->m_pUnt : nullptr;
    }

    // ---- Further lessons -------------------------------------------------
    // The list keeps its capacity, so entering and leaving allocate nothing
    // once the element's most crowded moment has been seen.

    // The lesson stands at the slot besides the record's lesson (nothing when
    // it is the record's lesson or already listed).
    void NimmWeiteren(int stunde, CUnt* unt);
    // The lesson no longer stands at the slot besides the record's lesson;
    // true when it did.
    bool GibWeiterenFrei(int stunde, const CUnt* unt);
    // The lesson takes the slot record; a lesson that held it before stands
    // at the slot besides it.
    void Uebernimm(int stunde, CUnt* unt);
    // The further lessons at the slot, in the order they came.
    [[nodiscard]] int GetWeitereAnzahl(int stunde) const;
    [[nodiscard]] bool IstWeiterer(int stunde, const CUnt* unt) const;
    // The lessons at the slot: the record's lesson and the further ones.
    [[nodiscard]] int GetAnzahl(int stunde) const;
    // Calls fn(CUnt*) for each further lesson at the slot.
    template <class Fn>
    void FuerWeitere(int stunde, Fn&& fn) const
    {
        for (const CStpElWeiterer& eintrag : m_aWeitere) {
            if (eintrag.m_nStunde == stunde) fn(eintrag.m_pUnt);
        }
    }
    // The further lessons at the slot for which pred(CUnt*) holds leave the
    // list.
    template <class Pred>
    void GibWeitereFreiWenn(int stunde, Pred&& pred)
    {
        std::erase_if(m_aWeitere, [&](const CStpElWeiterer& e) { return e.m_nStunde == stunde && pred(e.m_pUnt); });
    }
    // The first further lesson at the slot leaves the list and is returned;
    // null when there is none.
    CUnt* NimmErstenWeiteren(int stunde);
    // The lesson leaves every slot of the table.
    void Vergiss(const CUnt* unt);
    // No further lessons at any slot.
    void LeereWeitere() { m_aWeitere.clear(); }
    // Every record and further lesson moves from its old slot number alt to
    // ziel[alt] (0 or beyond `ziel`: dropped); the table gets neueStunden
    // slots, record 0 stays.
    void Umnummerieren(const std::vector<int>& ziel, int neueStunden);

    [[nodiscard]] const std::vector<CStpElWeiterer>& GetWeitere() const { return m_aWeitere; }

private:
    std::vector<CStpElWeiterer> m_aWeitere;
};
