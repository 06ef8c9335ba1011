#pragma once
// The program-wide default teacher: the teacher that restoring the teachers
// of coupling lines (CUnt::RestoreLe) puts into a line with letter f; null
// when none is set.

class CLe;

CLe* GetStandardLehrer();
void SetStandardLehrer(CLe* lehrer);
