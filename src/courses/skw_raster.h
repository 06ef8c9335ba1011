#pragma once
// The choice grid of the student course-choice window without the screen:
// the order of the student's lines, the number of columns, what each cell
// of a line's row shows in which colours, which entry a cell stands for,
// and the two edits of a selection: cycling the priorities of alternatives
// and fixing lines.

#include <cstdint>
#include <string>
#include <vector>

#include "courses/kurswahl_ops.h"

class CStudent;
class CWal;

namespace skwraster {
inline constexpr int kSpalteKurs = 0;
inline constexpr int kSpalteText = 1;
inline constexpr int kErsteAlternative = 2;
inline constexpr int kReserveSpalten = 5;
inline constexpr int kSortFach = 1024;
}  // namespace skwraster

struct CSkwGridZelle {
    std::string text;
    std::uint32_t hintergrund = 0xffffff;
    std::uint32_t vordergrund = 0;
};

// The student's lines in list order; with the sort flags 1024 by the
// position of their subject (the assigned one, else the first
// alternative's) in the subject list, equal positions in list order and
// lines without any subject last.
[[nodiscard]] std::vector<CWal*> SkwSortierteZeilen(const CStudent& student, int sortFlags);
// Five in reserve mode; otherwise 3 plus the alternative columns when they
// are above 2, else 6.
[[nodiscard]] int SkwSpaltenZahl(bool reserve, int altSpalten);
// True when the alternatives of all the student's lines do not share one
// priority: the grid then shows ",priority" behind every alternative.
[[nodiscard]] bool SkwPrioritaetenZeigen(const CStudent& student);
// The cells of the line's row, `spalten` of them: column 0 the assigned
// subject ("*" when fixed) on colour A, E when the line collides; column 1
// the text; then the alternatives (colour B when they fit and are not the
// assigned course, E when they collide) or, in reserve mode, the reserve
// courses from the second on. Text colour C for skipped lessons.
[[nodiscard]] std::vector<CSkwGridZelle> SkwZeilenZellen(const CStudent& student, const CWal& wal, int spalten,
                                                          bool reserve, bool mitPrioritaet);
// The entry index a grid column stands for (alternative, or in reserve mode
// reserve entry); -1 for columns 0 and 1.
[[nodiscard]] int SkwEintragIndex(int spalte, bool reserve);
// Priority cycling over cells (line index in the student's list, entry
// index): visited from the last line to the first and right to left, the
// first alternative met gives the new priority (one higher, 3 wraps to 1)
// and every visited alternative takes it. The student is queued for the
// database. False when no cell held an alternative.
bool SkwPrioritaetWechseln(CStudent& student, std::vector<CSkwZelle> zellen);
// Toggles the fixed flag of lines with an assigned course; a line without
// one loses it. The student is queued for the database.
void SkwFixieren(CStudent& student, const std::vector<CWal*>& zeilen);
