#pragma once
// The toolbars of the exam windows: their layouts by number and the
// texts of their buttons whose commands have no record, handed over in the
// module's Anmelden (document/fensterleisten.h).
// Data only, in the header: the test programs that link no library of this
// folder hand the bars over as the module does.

#include <array>

#include "document/fensterleisten.h"

namespace toolbarressource {
inline constexpr int kKlausurPlanung = 4908;  // the exam planning window (grade and class combo boxes at 34052 and 34034)
inline constexpr int kKlausurMatrix = 4905;  // the exam matrix: new planning, add and remove courses, conflicts, refresh
inline constexpr int kKlausurKonflikte = 4909;  // the exam conflicts window: course cancellations, settings
}  // namespace toolbarressource

namespace examsleisten_detail {
// clang-format off
// The exam planning window's bar: the grade and class combo boxes, new,
// copy, delete, split, course conflicts, special duties, settings.
inline constexpr std::array kKlausurPlanungKnoepfe{34052, 34034, 0, 34068, 34076, 34069, 34077, 0, 34071, 0, 34073, 0, 34070};
// The exam matrix's bar: new planning, add and remove a course, course
// conflicts, show again.
inline constexpr std::array kKlausurMatrixKnoepfe{34106, 0, 34110, 34111, 0, 34071, 34064};
// The exam conflicts window's bar: course cancellations, settings.
inline constexpr std::array kKlausurKonflikteKnoepfe{34074, 0, 34070};
inline constexpr std::array<SLeistenLayout, 3> kLayouts{{
    {toolbarressource::kKlausurPlanung, kKlausurPlanungKnoepfe},
    {toolbarressource::kKlausurMatrix, kKlausurMatrixKnoepfe},
    {toolbarressource::kKlausurKonflikte, kKlausurKonflikteKnoepfe},
}};
// clang-format on
}  // namespace examsleisten_detail

inline constexpr SFensterLeisten kExamsLeisten{examsleisten_detail::kLayouts, {}};
