#pragma once
// The course choices the exam tests give their students.

#include <string>

#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace klausurwahl {

// The student chooses the course (lesson and subject) with the statistics
// mark and joins the course's student list.
inline void Waehlt(CStudent& student, CUnt& kurs, CFa* fach, const std::string& mark = {})
{
    CWal* wal = student.AddWahl(-1);
    wal->m_pKurs = &kurs;
    wal->m_pFa = fach;
    wal->m_strText = mark;
    if (kurs.m_pSchueler != nullptr) kurs.m_pSchueler->m_apStudenten.push_back(&student);
}

}  // namespace klausurwahl
