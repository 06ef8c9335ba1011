#pragma once
// CPlanListeIter: the room optimisation's walk over the planning list: its
// lessons in order, each lesson's placements within its weekly periods and
// each placement's room rows. A stack object for one walk; the planning
// list must not change while it walks.

#include "model/untstd.h"

class CRaum;
class CUnt;
class CUntListe;

class CPlanListeIter {
public:
    // NextUnt flags.
    static constexpr int kBereichAktuell = 0x01;  // the lesson's range becomes current first
    static constexpr int kMitRaumZeilen = 0x02;   // lessons without room rows are skipped
    // NextStd flags.
    static constexpr int kNurPlatzierte = 0x01;
    // NextRaumZeile flags.
    static constexpr int kAuchLeere = 0x01;       // rows without a room too

    explicit CPlanListeIter(CUntListe& liste) : m_pListe(&liste) {}

    // Back to the start of the planning list; returns its first lesson
    // (null when empty), which the next NextUnt returns.
    CUnt* Start();
    // The next lesson; null at the end.
    CUnt* NextUnt(int flags);
    // The next placement of the current lesson within its weekly periods;
    // null at the end. Throws std::out_of_range when a placement has no
    // rooms or the lesson no room rows.
    CUntStd* NextStd(int flags);
    // The next room row (from 0) of the current placement; -1 at the end.
    int NextRaumZeile(int flags);

    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }
    [[nodiscard]] CUntStd* GetStd() const { return m_pStd; }
    // The current placement's room of the current row.
    [[nodiscard]] CRaum* GetRaum() const;

private:
    CUntListe* m_pListe;
    std::size_t m_nPosition = 0;
    CUnt* m_pUnt = nullptr;
    int m_nStd = -1;
    CUntStd* m_pStd = nullptr;
    int m_nZeile = -1;
};
