#pragma once
// The room assignment of lesson placements. A lesson has room rows (the
// room planned for a row and the room wanted for it); each placement keeps
// one room per row, and the room's slot record names the lesson. The
// lesson's room operations (CUnt::BestRaumInKette, CUntStd::SetRaeume,
// CUnt::SetzeRaum, CUnt::GibRaumFrei ...) change both sides together: they
// choose a room along the planned room's alternative chain, enter it, free
// it again, and repair the rows. This header holds the two planning
// switches they read.

// The two switches of the planning that the room assignment reads.
struct CRaumVergabe {
    // Rooms whose capacity is below the row's students are passed over
    // where possible.
    bool m_bKapazitaet = false;
    // The second mode: a room-compulsory lesson that finds its chain taken
    // frees a room for itself (CUnt::RaumZwangSuche).
    bool m_bRaumZwang = false;
};
CRaumVergabe& TheRaumVergabe();
