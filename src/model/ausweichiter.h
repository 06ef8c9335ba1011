#pragma once
// CAusweichIter: the walk over a room's alternative chain: the room itself
// first, then its alternative room, that room's alternative and so on. The
// walk ends when the chain ends, when it comes back to the start room or to
// the first alternative (a cycle), or after the given number of rooms.

class CRaum;

class CAusweichIter {
public:
    // Next flag: rooms with the temporary slot mark are passed over.
    static constexpr int kOhneMarkierte = 0x01;

    // The walk over the chain of `raum`, at most `anzahl` rooms (0: 40).
    CAusweichIter(CRaum* raum, int anzahl);

    // The next room of the chain; null at the end. Passed-over rooms count
    // towards the number of rooms.
    CRaum* Next(int flags);

private:
    CRaum* m_pStart = nullptr;
    CRaum* m_pErster = nullptr;    // the start room's alternative
    CRaum* m_pNaechster = nullptr;  // the room Next returns next
    int m_nRest = 0;               // rooms left to visit
};
