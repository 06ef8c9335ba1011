#pragma once
// CSetzVersuch: one attempt of the optimisation's placing passes to put a
// block of a lesson's periods into a timetable element: the lesson, its
// placement entry (the block's first slot), the element, the number of
// consecutive periods and a position in the element's slot records.

class CStpEl;
class CUnt;
struct CUntStd;

struct CSetzVersuch {
    // Every slot of the block is free in the element: not occupied (two
    // half-period lessons holding opposite halves share a slot), neither
    // fixed nor marked. While the optimisation marks collisions, an
    // occupied slot that fails gets bit 25 unless it has bit 22 or 26.
    [[nodiscard]] bool IstFrei() const;

    CUnt* m_pUnt = nullptr;
    const CUntStd* m_pStd = nullptr;
    CStpEl* m_pElement = nullptr;
    int m_nAnzahl = 1;     // consecutive periods
    int m_nPosition = 0;   // position in the element's slot records, kept by the placing passes
};
