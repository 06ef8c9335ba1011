#pragma once
// CStundenIter: a walk over the timetable elements of one kind (classes,
// teachers or rooms) and, for each, over the time slots of the week with
// the element's slot record and the time grid's slot record.

struct CStpElSlot;
struct CZrStunde;
class CElListe;
class CStpEl;
class CUnt;

class CStundenIter {
public:
    // NextStunde flags.
    static constexpr int kNurFreie = 0x01;     // skip slots in which the element has a placement
    static constexpr int kNurBelegte = 0x02;  // skip slots without one

    // Binds to the list of kind 'K', 'L' or 'R' and rewinds; false for any
    // other kind.
    bool Start(char art);
    // The next element, before its first slot; false (and no element) at
    // the end.
    bool NextElement();
    // The next slot (1 .. P) of the current element; false at the end.
    bool NextStunde(int flags);

    [[nodiscard]] CStpEl* GetElement() const { return m_pElement; }
    [[nodiscard]] int GetStunde() const { return m_nStunde; }
    [[nodiscard]] CStpElSlot* GetSlot() const { return m_pSlot; }
    // The lesson placed at the slot, or null.
    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }
    [[nodiscard]] const CZrStunde* GetZrStunde() const { return m_pZrStunde; }

private:
    CElListe* m_pListe = nullptr;
    CStpEl* m_pElement = nullptr;
    CStpElSlot* m_pSlot = nullptr;
    CUnt* m_pUnt = nullptr;
    const CZrStunde* m_pZrStunde = nullptr;
    int m_nElement = 0;  // index of the next element
    int m_nStunde = 0;
};
