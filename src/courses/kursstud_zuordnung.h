#pragma once
// CKursZuordnung: the assignment edits of the course/student window without
// the screen. Every single assignment or removal runs through
// AssignStudent/UnassignStudent (the command guard, the student's choice
// check, the modified document, one undo entry, the database queue, the
// row record's flag); on top of them the double-clicks, the check-box mark
// commands, the selected rows to selected rows, the drops, the course
// cancellation with reserve courses, taking courses out of the choice
// options and copying a course's students to its same-subject courses.

#include <memory>
#include <string>
#include <vector>

class CDragInfo;
class CFensterKursStud;
class CKurs;
class CKursStudKern;
class CNachfrageObj;
class CStudent;
struct CStudentZeile;

namespace kurszuordnung {

// Drag kinds between the panes.
inline constexpr int kZiehStudenten = 84;
inline constexpr int kZiehKurse = 99;
// Rights: the course planning (item 248; 130 enables the row commands).
inline constexpr int kRechtKursplanung = 248;
inline constexpr int kRechtZeilen = 130;
// MarkRows flags.
inline constexpr int kKurseDesStudenten = 0x01;
inline constexpr int kKursMarkenWeg = 0x02;
inline constexpr int kStudentenDesKurses = 0x04;
inline constexpr int kStudentMarkenWeg = 0x08;
inline constexpr int kAlleMarkenWeg = 0x10;
// AssignMarked flags: 1 / 2 the current student to / from the marked
// courses, 4 / 8 the marked students to / from the current course.
inline constexpr int kStudentZuKursen = 0x01;
inline constexpr int kStudentAusKursen = 0x02;
inline constexpr int kStudentenZuKurs = 0x04;
inline constexpr int kStudentenAusKurs = 0x08;
// SetKursZuordnung flags.
inline constexpr int kZuordnen = 0x01;
inline constexpr int kAufheben = 0x02;
// The choice check shows its refusal at once (else it becomes pending).
inline constexpr int kPruefungZeigen = 16;
// The course lesson's cancellation bits: cancelled, and the mark the
// cancellation leaves behind.
inline constexpr unsigned kAbgesagt = 0x100000;
inline constexpr unsigned kAbsageSpur = 0x100;
// The drag text holds at most this many names.
inline constexpr std::size_t kZiehNamen = 10;

// The text of a drag: `kopf` (may be empty) and ": <count>\n" in front when
// given, then the first ten names each followed by "\n", "..." in place of
// an eleventh.
[[nodiscard]] std::string ZiehText(const std::string& kopf, const std::vector<std::string>& namen);

}  // namespace kurszuordnung

class CKursZuordnung {
public:
    CKursZuordnung(CFensterKursStud& fenster, CKursStudKern& kern);
    ~CKursZuordnung();
    CKursZuordnung(const CKursZuordnung&) = delete;
    CKursZuordnung& operator=(const CKursZuordnung&) = delete;

    // ---- the one road of an assignment ----
    // 1 when the row's student was assigned to the course; 0 when the
    // command guard or the choice check (check flag 16: shown at once,
    // 0: left as the pending message) refused.
    int AssignStudent(CKurs& kurs, CStudentZeile& zeile, int pruefFlags);
    // 0, or 1 when the command guard refused.
    int UnassignStudent(CKurs& kurs, CStudentZeile& zeile);
    // kZuordnen assigns (check flag 16) when the student does not take
    // part, kAufheben removes when it does.
    void SetKursZuordnung(CKurs& kurs, CStudentZeile& zeile, int flags);

    // ---- double-clicks on a data row (a new undo step, then a toggle) ----
    // The course row toggles the current student; false when nothing was
    // done (no current student, no course, edit refused).
    bool KursDoppelklick(int zeile);
    // The student row toggles in the current course.
    bool StudentDoppelklick(int zeile);

    // ---- check-box marks ----
    void MarkRows(int flags);
    // New undo step, then the marked rows of one list to or from the
    // current row of the other.
    void AssignMarked(int flags);

    // ---- 34054 and 34055: selected students to / from selected courses ----
    void AssignSelected(bool zuordnen);

    // ---- drops (each a new undo step) ----
    // The student rows of a kind-84 drag onto the course of the row.
    void DropAufKurs(int zeile, const CDragInfo& drag);
    // The courses of a kind-99 drag onto the student of the row.
    void DropAufStudent(int zeile, const CDragInfo& drag);
    // The detail pane's own drag onto its empty area: the assignments go.
    void DropAufDetail(const CDragInfo& drag);
    // Fills a drag from the selected rows of a list (0 courses, 2
    // students; 1 the detail pane's rows with row data 1 or more); false
    // when nothing is selected.
    bool ZiehenFuellen(int liste, CDragInfo& drag) const;

    // ---- commands of the course list ----
    // 34113 on the course of the current row; returns the message shown
    // (empty when none). No undo entries.
    std::string KursAbsage();
    // 34035: the selected courses leave the students' choice options.
    void RemoveKurse();
    // F10: every course's students go also to the same-subject courses
    // without students that share a class. No undo entries.
    void CopyToParallelKurse();

    // After a bulk change: the course marks for the student, both lists
    // recoloured, the detail pane shown again.
    void ListenAuffrischen(CStudent* student, bool detailKurs);

private:
    void Abgelehnt(const CStudent& student);
    [[nodiscard]] CStudentZeile* ZeileVon(const CStudent* student);
    [[nodiscard]] CStudentZeile* StudentZeile(int zeile);
    [[nodiscard]] CKurs* KursZeile(int zeile) const;

    CFensterKursStud& m_rFenster;
    CKursStudKern& m_rKern;
    std::unique_ptr<CNachfrageObj> m_pAblehnung;
    std::vector<const CStudent*> m_apGemeldet;  // reported in the running operation
};
