#pragma once
// What the printed course lists read of the course planning: the course
// lessons of a class or grade, the students of a class or grade, the course
// classes, the student selection and the print settings of the course
// lists. The students come from the course list; for the rest, until the
// course planning fills them in, they give the least that is true of the
// data: a course lesson is a lesson with a student list, a course class a
// class with a course lesson.

#include <vector>

class CElement;
class CElementPtrListe;
class CKla;
class CStudent;
class CUnt;

namespace kurslisten {

// FillKursUnterricht flags.
constexpr int kAlle = 0x8001;    // every course lesson of the grade (or all)
constexpr int kKlasse = 0x8002;  // the course lessons of the class
// FillStudenten flags.
constexpr int kStudentKlasse = 2;
constexpr int kStudentJahrgang = 8;

}  // namespace kurslisten

// The print settings of the student occupation list (widths in characters).
struct CKursListenDruck {
    int nErsteSpalte = 8;    // width of the first (label) column
    int nKursSpalte = 8;     // width of a course column
    int nMaxKursSpalten = 12;  // course columns per page at most
    int nFixSpalten = 0;     // fixed columns repeated on every page
};
// The course/student window's print settings of that list.
CKursListenDruck& TheKursListenDruck();

// The course/student window's student selection of the course lists;
// empty: every student.
CElementPtrListe& TheKursStudentenAuswahl();
// A student the selection lets through.
[[nodiscard]] bool IstKursStudentGewaehlt(const CStudent& student);

// The course lessons (not deleted, in lesson-list order) of the class
// (kurslisten::kKlasse), else of the grade (above 0) or of every class.
std::vector<CUnt*> FillKursUnterricht(const CKla* klasse, int jahrgang, int flags);
// The students of the class (kurslisten::kStudentKlasse) or of the grade
// (kStudentJahrgang; students without a class pass); all students with
// neither flag: the course list's FillStudenten, unsorted.
std::vector<CStudent*> FillStudenten(const CKla* klasse, int jahrgang, int flags);
// A class flagged as a course class.
[[nodiscard]] bool IstKursKlasse(const CKla& klasse);
