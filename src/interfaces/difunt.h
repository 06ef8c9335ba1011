#pragma once
// The lesson lines of the DIF/ASCII import. One lesson stands in the file
// as one or more consecutive lines with its number; each line names at
// most one class, teacher, subject and room. The reader collects them into
// the lesson's element arrays, room rows and coupling lines (lines of one
// teacher with a compatible subject and room merge into one coupling line
// with several classes) and reads the further fields into the lesson and
// the line's coupling line. A number that already names a lesson empties
// and refills that lesson; a new number creates one at the end of the
// lesson list. The file carries no placements: a lesson that was there
// keeps its placements (with their fixed marks and the rooms of the room
// rows it keeps) up to its new weekly periods; a new lesson ends unplaced.
// Names are looked up, never created: a name the lists do not hold leaves
// its position at 0.
//
// The import run keeps one CDifUntZustand, clears it before the first line,
// hands every lesson line to ReadDifUntZeile and calls EndDifUnt after the
// last one.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/untstd.h"

class CImExFile;
class CRaum;
class CUnt;

struct CDifUntZustand {
    // Forgets the lesson being read (a new import starts).
    void Clear() { *this = CDifUntZustand(); }

    std::int32_t m_nUnr = 0;  // number of the lesson being read; 0 before the first line
    CUnt* m_pUnt = nullptr;   // the lesson being read; not owned
    int m_nZeile = 0;         // the line within the lesson (1 for its first line)
    // Positions (from 1; 0 = none) the current line found in the lesson:
    // class, teacher and subject in their arrays, the room row, and the
    // coupling line (index from 0; -1 before the first line).
    int m_nKlaIndex = 0;
    int m_nLeIndex = 0;
    int m_nFaIndex = 0;
    int m_nRaumIndex = 0;
    int m_nKoppZeile = -1;
    // The placements the lesson had before its lines were read, and the
    // planned rooms of its room rows then (their rooms are found again by
    // the planned room of a row).
    std::vector<CUntStd> m_aAlteStd;
    std::vector<CRaum*> m_apAlteRaeume;
    // The lessons of the list by number (the first of each), made at the
    // first lesson the run prepares and kept while it adds lessons: a file
    // of many new lessons stays linear.
    std::unordered_map<std::int32_t, CUnt*> m_Nummern;
    bool m_bNummernGebaut = false;
};

// One line of the lesson file. A line without a lesson number of at least 1
// is skipped. A new number ends the lesson being read and prepares the
// lesson of the number.
void ReadDifUntZeile(const CImExFile& datei, CDifUntZustand& zustand);
// Ends the lesson being read: its placement entries are set up afresh, the
// placements it had before put back. Nothing without a lesson.
void EndDifUnt(CDifUntZustand& zustand);

// The steps of ReadDifUntZeile.
// The lesson of the number (created and appended when the list has none)
// becomes the lesson being read: marked for the planning's recalculation,
// with its subjects, classes, teachers, coupling lines, placements, room
// rows and class characters emptied (a lesson that was there first lets go
// of its elements' cells and lesson lists, and its placements are kept in
// the state for EndDifUnt).
void PrepareDifUnt(CDifUntZustand& zustand);
// Weekly periods, class, teacher, subject and room row of the line.
void ReadDifUntElemente(const CImExFile& datei, CDifUntZustand& zustand);
// The position (from 1) of the element in the array, appended when it is
// not there; 0 for none.
template <class T>
int DifElementIndex(std::vector<T*>& elemente, T* element)
{
    if (element == nullptr) return 0;
    auto it = std::find(elemente.begin(), elemente.end(), element);
    if (it == elemente.end()) it = elemente.insert(elemente.end(), element);
    return static_cast<int>(it - elemente.begin()) + 1;
}
// The coupling line of the line's positions: the first one of the same
// teacher that does not hold the class yet and whose subject and room row
// are unset or the same, else a new one; the class is appended to it.
void FindDifKoppZeile(CDifUntZustand& zustand);
// The further fields of the line, into the lesson and the coupling line.
void ReadDifUntFelder(const CImExFile& datei, CDifUntZustand& zustand);
