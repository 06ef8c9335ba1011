#pragma once
// The operations on the course choices of all students that the course
// windows, the exams and the interfaces share: walking the students,
// finding equal choices, releasing and deleting choices, copying a course's
// students to a copied lesson, carrying assignments into the other periods,
// counting a course's students and finding a subject in a lesson.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class CFa;
class CKla;
class CStudent;
class CUnt;
class CWal;
struct CWalEintrag;

// A walk over the student list.
struct CStudentIter {
    std::size_t m_nPosition = 0;  // the next position in the student list
};
// NextStudent flag: start the walk (no result).
inline constexpr int kStudentStart = 0x01;
// Flag 1 starts the walk and gives null; then each call gives the next
// student of the student list that is not deleted, null at the end.
CStudent* NextStudent(CStudentIter& iter, int flags);

// From the student at `position` on, the first student (not deleted) of the
// student list that has a choice equal to `wal`; `position` becomes that
// student's position. Null when none.
CWal* FindGleicheWahlAb(const CWal& wal, std::size_t& position);

// Releases the assignments of the current choices (the choices stay) of the
// class's students, else (grade above 0) of the students whose class has
// the grade, else of every student.
void ReleaseKlassenWahlen(const CKla* klasse, int jahrgang);
// Deletes the current period's choices of every student.
void DeleteAlleWahlen();

// A lesson copied from `quelle` takes its students: without a source list
// the target's list is deleted; otherwise the target's list becomes a copy
// of the source's and each student's choices naming the source get twins
// naming the target.
void CopyKursStudenten(CUnt& ziel, const CUnt& quelle);

// Carries the assignments of the student's current choices into the equal
// choices (same alternatives by subject and lesson number) of the other
// periods: an unassigned one takes the period's copy of the course, and a
// differing statistics mark is taken over. The number of choices changed.
int CopyWahlenInPerioden(CStudent& student);
// One step of a long run: the step's number (from 1), the number of steps
// and the text to show; false when the user cancelled.
using FnWahlSchritt = std::function<bool(int schritt, int schritte, std::string_view text)>;
// CopyWahlenInPerioden for every student that is not deleted, one step per
// student (cancel stops the walk); nothing with fewer than two periods. A
// change marks the course data not current. The total of changes.
int CopyAlleWahlenInPerioden(const FnWahlSchritt& schritt);

// The students of a course: with a student list those listed whose choice
// for the lesson and subject in the period has a statistics mark holding one
// of `zeichen` (any mark for empty characters); without one the student
// numbers of the first coupling line of the subject that are given.
int GetKursBelegung(const CUnt& unt, const CFa* fach, int periode, std::string_view zeichen);

// The subject of the first coupling line whose subject has exactly the
// short name (any line with a subject for an empty name); that line and the
// lesson take the class (when given) when they lack it. Without an exact
// match the last subject equal without case, the class not added; null.
CFa* FindKoppFach(CUnt& unt, std::string_view name, CKla* klasse);

// SortWahlEintraege flags.
inline constexpr int kWahlSortFachIndex = 0x400;  // the subject's position in the subject list
inline constexpr int kWahlSortFachName = 0x100;   // the subject's short name, byte-wise
// Orders the entries by their subject; equal keys keep their order;
// nothing without one of the flags.
void SortWahlEintraege(std::vector<CWalEintrag>& eintraege, int flags);

// The class's position (from 1) among the lesson's classes; the class is
// appended when the lesson lacks it.
int KlasseImUnterricht(CUnt& unt, CKla& klasse);
