#pragma once
// The course x student matrix on the model: the courses of a grade or class
// as rows, their students as columns, the code of every (course, student)
// cell, the column filters, and the cell action that assigns, releases or
// creates choices with one undo step each.

#include <string>
#include <vector>

#include "courses/kursstudmatrix_regeln.h"

class CKla;
class CKurs;
class CStudent;
class CUndoStapel;
class CWal;

namespace kursstudmatrix {

// What a cell holds.
struct SZelle {
    int nCode = 0;           // kZugeordnet, kGewaehlt, kKonflikt
    int nWahl = 0;           // the choice's position among the current choices plus 1; 0 none
    CWal* pWal = nullptr;    // the student's choice for the course
};

// Assigned, chosen and the conflict of the choice (every collision kind,
// tested for the choice's entry of the course).
[[nodiscard]] SZelle ZellCode(const CStudent& student, const CKurs& kurs);

// The student's column is shown: with a course filter only for a choice of
// that course; with `nurOffene` only for a student with an open choice.
[[nodiscard]] bool StudentSichtbar(const CStudent& student, const CKurs* filterKurs, bool nurOffene);

// The outcome of a cell action.
inline constexpr int kAbgelehnt = 0;  // the guard or the edit right refused (after its message)
inline constexpr int kAusgefuehrt = 1;

// The cell action `aktion` (kZuordnen ... kNeueWahl) on the model: the
// command guard, the edit right of the student, the resolution
// (LoeseAktion) and the model operations, each successful change one undo
// step. kFehlschlag when nothing applies, kAbgelehnt or kAusgefuehrt.
int ZellAktion(CStudent& student, CKurs& kurs, int aktion, bool neueWahlenErlaubt, CUndoStapel& undo);

// The detail pane's rows for the student's choice of the course, tab
// separated: the course (subject, lesson number, statistics mark, bands),
// then for each collision check (kinds 2, 8, 4, 0x100) whose colliding
// choice has a course, that course with the message text of the check.
// Empty without student or course.
[[nodiscard]] std::vector<std::string> DetailZeilen(const CStudent* student, const CKurs* kurs);

}  // namespace kursstudmatrix

// The rows and columns of the matrix for a class or, without one, a grade.
struct CKursStudMatrixDaten {
    CKla* m_pKlasse = nullptr;  // not owned
    int m_nJahrgang = 0;
    std::vector<CKurs*> m_apKurse;
    std::vector<CStudent*> m_apStudenten;

    // The courses of the class (of the grade) sorted by the subject's
    // position in the subject list.
    void LoadKurse();
    // The students of the class (of the grade), by class and long name.
    void LoadStudenten();
};
