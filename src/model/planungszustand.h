#pragma once
// What an edit leaves behind for the planning and the course planning: the
// planning-preparation state (0: the planning structures must be prepared
// again before the next planning or optimisation run; the preparation moves
// it to 1 and 2), the students' structure of the preparation (0: rebuilt by
// the next preparation) and the refresh of the course data after lesson
// changes. The planning and the course planning live in higher layers; they
// read the two values and register the refresh. The two values belong to
// the current school, whose planning structures they tell about.

#include <cstdint>

[[nodiscard]] std::uint8_t GetPlanVorbereitung();
void SetPlanVorbereitung(std::uint8_t zustand);

[[nodiscard]] int GetPlanSchuelerStruktur();
void SetPlanSchuelerStruktur(int zustand);

// The state of the planning diagnosis: 0 means that it must be computed
// again. The course/student window sets it to 0 when it loses activation
// while the course data are not current.
// Gap: no rule says how the diagnosis command uses it, so nothing reads it.
[[nodiscard]] std::uint8_t GetDiagnoseStand();
void SetDiagnoseStand(std::uint8_t stand);

// The course data drop every course's reference to a deleted lesson and are
// recomputed; nothing while the course planning has registered no function.
using KursDatenAktualisierenFn = void (*)();
// Returns the function registered before.
KursDatenAktualisierenFn SetKursDatenAktualisierenFn(KursDatenAktualisierenFn fn);
void KursDatenAktualisieren();
