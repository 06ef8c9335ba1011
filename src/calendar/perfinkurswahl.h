#pragma once
// Moving a course choice of the period planning to another course.

class CFa;
class CStudent;
class CUnt;
class CWal;

// The choice leaves its course and joins the given one. When the student
// cannot take the new course (PruefeKurswahl refuses), the choice goes back
// to its old course and false is returned.
bool PerFinKursUmhaengen(CStudent& student, CWal& wal, CUnt* kurs, CFa* fach);
