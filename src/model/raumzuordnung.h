#pragma once
// The room assignment of lesson placements. A lesson has room rows (the
// room planned for a row and the room wanted for it); each placement keeps
// one room per row, and the room's slot record names the lesson. These
// operations change both sides together: they choose a room along the
// planned room's alternative chain, enter it, free it again, and repair the
// rows. They are the lesson's room operations; they work on the lesson
// they are given.
//
// Row indexes count from 0 (coupling lines name a row from 1).

class CRaum;
class CUnt;
struct CUntRaumZeile;
struct CUntStd;

// The two switches of the planning that the room assignment reads.
struct CRaumVergabe {
    // Rooms whose capacity is below the row's students are passed over
    // where possible.
    bool m_bKapazitaet = false;
    // The second mode: a room-compulsory lesson that finds its chain taken
    // frees a room for itself (RaumZwangSuche).
    bool m_bRaumZwang = false;
};
CRaumVergabe& TheRaumVergabe();

// SetRaeume flags.
inline constexpr int kRaeumeFreigeben = 0x01;  // release the rows' current rooms first
inline constexpr int kRaeumeGeplant = 0x02;    // the planned room, even into an occupied slot
inline constexpr int kRaeumeErneut = 0x04;     // only rows that already have a room, again

// The placement of the lesson at the slot (among its first weekly-periods
// entries), or null.
const CUntStd* GetStdAnStunde(const CUnt& unt, int stunde);
CUntStd* GetStdAnStunde(CUnt& unt, int stunde);

// The best room for the row at the slot along the chain of the row's
// planned room (that room alone for a lesson with flag letter K): the lowest
// score wins, the earlier room on a tie. A room whose slot is taken is never
// chosen; null when every room of the chain is taken or the row has no
// planned room.
CRaum* BestRaumInKette(const CUnt& unt, const CUntRaumZeile& zeile, int stunde);

// The second mode's search for a room-compulsory row (planned room weight
// above 3): the first room of the chain whose slot is neither in collision,
// fixed nor marked is taken when its slot holds the lesson remembered in
// `gemerkt` (or none is remembered yet); its lesson is remembered and loses
// the slot. Null outside that mode or when no room qualifies.
CRaum* RaumZwangSuche(CUnt& unt, CUnt*& gemerkt, int zeile, int stunde);

// Gives rooms to the rows of the placement `std` of the lesson at its slot
// (flags above). Returns the number of rows; 0 when the lesson has no
// periods in rooms or no rows.
int SetRaeume(CUntStd& std, CUnt& unt, int flags);

// SetRaeume with flags 0 for every placed entry of the lesson, when any of
// its weekly periods is placed.
void SetzeAlleRaeume(CUnt& unt);

// Frees the room of the lesson's placement at the slot: the room's slot
// record is cleared when it holds the lesson, the row's count falls when
// the room lies on its planned room's chain, the placement's room entry is
// cleared. Returns the row's new count; 0 when the room was not found.
int GibRaumFrei(CUnt& unt, CRaum* raum, int stunde);
// GibRaumFrei for `anzahl` consecutive slots from `erste`.
void GibRaeumeFrei(CUnt& unt, CRaum* raum, int erste, int anzahl);

// Enters the room for row `zeile` of the placement at its slot (the
// room's lesson list, the slot record, the row's count, the placement's
// room entry). Returns the row index.
int SetzeRaum(CUnt& unt, CRaum* raum, CUntStd& std, int zeile);

// Removes room row `zeile`: the later rows move up, every placement loses
// its room entry of the row, and coupling lines that named the row name row
// `ziel` instead (none when negative).
void LoescheRaumZeile(CUnt& unt, int zeile, int ziel);

// Completes and merges the room rows: a row without planned room takes the
// wanted room, a row without both is removed (and the pass ends with 0); a
// later row with an earlier row's planned room is merged into it; repeated
// wanted rooms are cleared. 1 when no row was removed.
int BereinigeRaumZeilen(CUnt& unt);
// BereinigeRaumZeilen until it removes nothing.
void BereinigeRaumZeilenAlle(CUnt& unt);
