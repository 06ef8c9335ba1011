#pragma once
// The possible course-choice combinations of one student as the
// combinations dialog shows and applies them: one combination per column,
// one cell per choice line with the course's subject and its student count,
// marked when its course clashes with another of the column or would change
// the line's course; applying a column assigns its courses to the lines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/anzeigefarben.h"
#include "optimiser/kurskombination.h"

class CStudent;
class CWal;

namespace wahlkombi {
// Cell backgrounds: a course clashing with another of the combination, and
// a course the line would change to.
inline constexpr std::uint32_t kFarbeKollision = CAnzeigeFarben::Rgb(255, 0, 0);
inline constexpr std::uint32_t kFarbeWechsel = CAnzeigeFarben::Rgb(127, 127, 255);
}  // namespace wahlkombi

enum class WahlKombiFarbe { Standard, Kollision, Wechsel };

struct CWahlKombiZelle {
    std::string m_strText;
    WahlKombiFarbe m_eFarbe = WahlKombiFarbe::Standard;
};

// Replaces `kombinationen` by the combinations of the student's current
// lines that pass the student's choice test, marked and ordered; a student
// without lines has one empty combination. The number found.
int FindWahlKombinationen(CStudent& student, std::vector<CWahlKombination>& kombinationen);
// The cell of the entry the combination gives the line: "subject (count)",
// the count one more when the line would change to the course.
[[nodiscard]] CWahlKombiZelle WahlKombiZelle(const CWal& zeile, const CWalEintrag& eintrag);
// The lines (from 0) of the combination whose course clashes with the
// course of line `zeile`.
[[nodiscard]] std::vector<int> WahlKombiPartner(const CWahlKombination& kombination, int zeile);
// Releases every course of the student's current lines, then gives each
// line of `zeilen` the course of its entry; the change goes to the
// database. False, with nothing changed, when the combination does not
// match the lines (they changed since it was made).
bool WahlKombinationZuordnen(CStudent& student, const std::vector<std::shared_ptr<CWal>>& zeilen,
                             const CWahlKombination& kombination);
