#pragma once
// The course pane of the student course-choice window without the screen:
// which of the window's courses it lists for the current student (those
// none of the student's lines names), what a row shows, and whether a
// course would fit the current line without collision.

#include <array>
#include <string>
#include <vector>

class CKurs;
class CStudent;
class CUndoStapel;
class CWal;

namespace kurswahlkurse {
inline constexpr int kSpalten = 6;
// The settings of the pane (section "StudKursWahl" of the view store) and
// the two course sort flags the window switches between.
inline constexpr const char* kAbschnitt = "StudKursWahl";
inline constexpr int kAnsichtenSpeicher = 3;
inline constexpr int kSortName = 256;
inline constexpr int kSortFachIndex = 1024;
}  // namespace kurswahlkurse

using CKurswahlKursZeile = std::array<std::string, kurswahlkurse::kSpalten>;

// The captions: "Fa.", "Studt", "Le.", "Unt.", "Wst", "Kla.".
[[nodiscard]] CKurswahlKursZeile KurswahlKursKoepfe();
// The row of the course in the order of the captions.
[[nodiscard]] CKurswahlKursZeile KurswahlKursZeile(const CKurs& kurs);
// Marks the courses for the student (a line without course whose single
// alternative fits takes it) and puts into `liste`, in list order, the
// courses no line names as its course or alternative; without student
// every course. The largest number of alternatives of a line (0 without
// student).
int KurswahlKurseFuellen(const std::vector<CKurs*>& kurse, CStudent* student, std::vector<CKurs*>& liste);
// The course, put in place of the line's course (without line: added),
// collides with none of the student's other lines.
[[nodiscard]] bool KursPasstInWahl(const CStudent& student, const CWal* zeile, const CKurs& kurs);
// Releasing the assigned courses of the student's lines (last to first):
// a line with more than one alternative loses its course, recorded on the
// undo stack when given; a line with a single alternative keeps it. The
// number of lines released.
int KurswahlZeilenFreigeben(CStudent& student, const std::vector<CWal*>& zeilen, CUndoStapel* undo);
