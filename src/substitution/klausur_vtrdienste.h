#pragma once
// Registers what the exams ask of the substitution planning
// (exams/klausurdienste.h).

#include <vector>

class CLe;
struct CStundenEintrag;

// Appends the timetable entries of the day and period as substitution
// planning sees them: for every teacher whose short name does not begin
// with '?', in list order, one entry per coupling line the teacher teaches
// of each lesson planned for the teacher there (kind 0 as planned, 1 the
// line does not take place, 3 changed otherwise, 3 | 0x100 changed but
// still taught by the teacher), then one entry without lesson (kind 2) per
// substitution the teacher gives there. True when the list is not empty.
bool SammleStundenEintraege(int tag, int stunde, std::vector<CStundenEintrag>& eintraege);
// The same for one teacher (whatever its short name), with each entry's room
// and classes: the line's, or for a substitution its own (the substitute
// room and classes when set).
void SammleLehrerEintraege(CLe& lehrer, int tag, int stunde, std::vector<CStundenEintrag>& eintraege);

void KlausurVtrDiensteAnmelden();
