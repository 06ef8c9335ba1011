#pragma once
// Changes and questions on course lessons and their student lists: taking a
// student out, the course bands of a lesson, taking lessons out of the
// course choice, cleaning the choices up afterwards, and the check before
// the timetable optimisation for course lessons nobody chose.

#include <string>
#include <vector>

class CElement;
class CStudent;
class CUnt;
class CUntFolg;

// Takes the student out of the lesson's student list (its first entry) and
// counts the removal in the course data; the number removed (0 or 1).
int RemoveKursStudent(CUnt& unt, const CStudent& student);
// The course bands (not deleted) whose lessons include the lesson.
void FindBaenderMitUnt(const CUnt* unt, std::vector<CUntFolg*>& baender);
// Their names joined by ", "; empty without lesson.
[[nodiscard]] std::string GetBandText(const CUnt* unt);

// Asks (message 11525, Yes/No) whether the lessons leave the course choice;
// `elemente` (null, or one per lesson) names an element shown after each
// lesson's number. Yes deletes their student lists and cleans the choices
// up: true. No, or an empty list: false.
bool RemoveKurseAusWahlen(const std::vector<CUnt*>& unterrichte, const std::vector<CElement*>* elemente);
// Every current choice whose course lesson has no student list is detached,
// every alternative of a lesson without student list removed, and a choice
// left without alternatives deleted.
void CleanupKursWahlen();
// Before the timetable optimisation: course lessons (not deleted) with an
// empty student list. None: true. Otherwise message 10081 asks whether they
// leave the course choice: Yes takes their student lists (the course data
// become stale) and gives true, any other answer false.
bool CheckLeereKurse();
