#pragma once
// The choice-editing operations of the student course-choice window without
// the screen: assigning a line's alternative, entering courses as
// alternatives, reserve courses or new lines, and removing entries. Every
// change goes through the student's model operations and leaves entries on
// the window's undo stack; each operation is one undo step.

#include <cstdint>
#include <set>
#include <vector>

class CKurs;
class CStudent;
class CUndoStapel;
class CWal;

namespace kurswahlops {
// At most the line's own course and three further reserve courses.
inline constexpr std::size_t kMaxReserve = 4;
// Pending hints of the window.
inline constexpr std::uint32_t kHintZeilen = 0x2000;
inline constexpr std::uint32_t kHintZuordnung = 0x82000;
}  // namespace kurswahlops

// The window's state the operations read and change.
struct CSkwZustand {
    CStudent* pStudent = nullptr;      // the current student
    CWal* pZeile = nullptr;            // the current line
    int nAlternative = -1;             // the current alternative of the line (-1: none)
    bool bReserve = false;             // entering reserve courses
    bool bParallel = false;            // with the parallel courses
    std::vector<CKurs*> apKurse;       // the window's course list
    std::set<const CKurs*> marken;     // the working marks of the course list
    std::uint32_t nPending = 0;        // hints still to be sent
};

// A cell of the choice grid: the line and the index of its alternative (in
// reserve mode: of its reserve course).
struct CSkwZelle {
    int nZeile = -1;
    int nEintrag = -1;
};

// The current alternative becomes the current line's course; a course of
// the line whose lesson and subject both differ is released first. False
// when nothing was assigned.
bool SkwAssignKurs(CSkwZustand& z, CUndoStapel& undo);

// Enters the courses into the line (a new appended line without one) as
// alternatives, or in reserve mode as reserve courses. A course whose
// lesson is another line's course is refused with message 10044. The
// number of courses entered.
int SkwAddKurseToWahl(CSkwZustand& z, CUndoStapel& undo, const std::vector<CKurs*>& kurse, CWal* ziel);

// Each course that is no line's course becomes a new line of its own
// (with its parallel courses as further alternatives when asked). The
// number of lines added.
int SkwAddKurseAsWahlen(CSkwZustand& z, CUndoStapel& undo, const std::vector<CKurs*>& kurse);

// Removes the entries of the cells (rows last to first, entries right to
// left). A removed alternative that is the line's course releases it; a
// line left without alternatives is deleted. In reserve mode a line left
// with fewer than two reserve courses loses them all. The number removed.
int SkwRemoveEintraege(CSkwZustand& z, CUndoStapel& undo, std::vector<CSkwZelle> zellen);

class CKla;
namespace kurswahlops {
inline constexpr int kAktionLoeschen = 30;
inline constexpr int kAktionKopieren = 31;
}  // namespace kurswahlops

// After the OK of message 40700 deletes every choice of the students of
// the class (of every student without class) in database action 30. It
// begins an undo step with no entries: the deletion cannot be taken back.
// The number of students whose choices were deleted; -1 on Cancel.
int SkwDeleteAlleWahlen(CUndoStapel& undo, const CKla* klasse);

// Copies the student's current lines into the target periods (database
// action 31): the target periods' lines of the student go first, so a
// repeated copy does not duplicate them; each copy's course and entries
// become the lessons of the same number in the target period, and the
// student joins the copied course's student list. The current period
// itself is never a target. The number of lines copied.
int SkwKopiereInPerioden(CStudent& student, const std::vector<int>& perioden);

// Every line of the source student brings the alternatives the current
// student has not chosen yet as a new line (an alternative already chosen
// is named with message 40080). The number of lines added.
int SkwPasteWahlen(CSkwZustand& z, CUndoStapel& undo, const CStudent& quelle);

// The selected courses (and with the parallel option their parallel
// courses no line names) become further alternatives of every student's
// line equal to the current line, for the students of the class when one
// is given. A student outside a course's classes is skipped; one whose
// line names a course already is skipped with message 40080. Message 40081
// reports the result. The number of students extended.
int SkwExtendAllWahlen(CSkwZustand& z, CUndoStapel& undo, const std::vector<CKurs*>& kurse, const CKla* klasse);
