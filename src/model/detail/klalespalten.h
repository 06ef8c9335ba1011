#pragma once
// The fixed columns of the class record "KL" and the teacher record "LE",
// shared by their readers and writers.

#include <cstddef>

namespace klalespalten {

// "KL": counts and limits of a class.
inline constexpr std::size_t kKLLaenge = 39;
inline constexpr int kKLMaennlich = 2;
inline constexpr int kKLWeiblich = 5;
inline constexpr int kKLHfFolge = 8;
inline constexpr int kKLHfTag = 10;
inline constexpr int kKLGruppe = 12;
inline constexpr int kKLJahrgang = 13;
inline constexpr int kKLHfZeit = 31;
inline constexpr int kKLPausen = 35;

// "LE": targets and limits of a teacher.
inline constexpr std::size_t kLELaenge = 51;
inline constexpr int kLEJahresSoll = 2;
inline constexpr int kLEWochenSoll = 8;
inline constexpr int kLEFolge = 13;
inline constexpr int kLEHohlMin = 15;
inline constexpr int kLEHohlMax = 17;
inline constexpr int kLEAufsichtAlt = 19;  // cut to two columns for older readers
inline constexpr int kLETagesrand = 21;
inline constexpr int kLEWochenSollHundert = 23;  // the week target's hundred-thousands digit
inline constexpr int kLEAufsicht = 24;
inline constexpr int kLEWochenSollMax = 27;
inline constexpr int kLEJahresSollMax = 33;
inline constexpr int kLEHohlZeit = 39;
inline constexpr int kLEPausenZeit = 43;
inline constexpr int kLEFolgeZeit = 47;

}  // namespace klalespalten
