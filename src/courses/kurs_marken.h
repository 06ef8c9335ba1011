#pragma once
// Marks on a list of courses: which courses are in a second list, which a
// student has chosen or is offered, the optimisations' working mark; and
// deleting the courses of an owned list.

#include <vector>

#include "courses/kursbestand.h"

class CStudent;

namespace kursmarken {

// MarkKurseInListe flags.
constexpr int kNeuMarkieren = 0x01;  // first mark the courses of the second list
constexpr int kOhneMarke = 0x02;     // count the courses without the mark
// MarkKurseFuerStudent flags.
constexpr int kMarkieren = 0x01;      // set the marks (and assign single alternatives)
constexpr int kNichtGewaehlt = 0x02;  // result: courses not chosen
constexpr int kAngeboten = 0x04;      // result: courses offered

}  // namespace kursmarken

// With kNeuMarkieren every course's list mark (CKurs::kInListe) is cleared
// and set for the courses in `zweite`; the number of courses with the mark
// (without it, kOhneMarke).
int MarkKurseInListe(const std::vector<CKurs*>& kurse, const std::vector<CKurs*>* zweite, int flags);
// Over the student's current choices: with kMarkieren each course's choice
// marks are set anew (assigned, offered, each also for the course's own
// subject; a reserve course in the second flags), and a choice without a
// course whose one possible course collides with nothing is assigned to
// it. The number of courses not chosen (kNichtGewaehlt) or offered
// (kAngeboten), else the largest number of possible courses of a choice.
int MarkKurseFuerStudent(const std::vector<CKurs*>& kurse, CStudent& student, int flags);
// Every course's working mark becomes 0; the number of courses.
int ResetKursMarks(const std::vector<CKurs*>& kurse);
// Deletes the courses of the list and empties it.
void DeleteAllKurse(KursListe& kurse);
