#pragma once
// The course-link clean-up after lessons or students were deleted and after
// a period switch, and the diagnosis reset of the course/student window.

// Every choice of a student (not deleted) whose course lesson is deleted
// loses its course; the choices are bound to the current period's lessons
// again; every course lesson's student list drops deleted students and has
// a choice for each remaining one. After a period switch the window's undo
// entries go too.
void PurgeKursLinks();
// The window lost activation: while the course data are not current the
// planning diagnosis must be computed again.
void ResetDiagnoseStand();
// Registers PurgeKursLinks as the model's course data hook.
void KursStudPflegeAnmelden();
