#pragma once
// CStudent: a student of the course planning (kind letter 'T'). It derives
// from the class so that it has a timetable, limits and a department; its own
// data are personal fields and its course choices, which it owns. The
// personal fields follow.

#include <memory>
#include <string_view>
#include <vector>

#include "model/kla.h"
#include "model/wal.h"

class CStudent : public CKla {
public:
    CStudent();
    ~CStudent() override;

    // The element becomes the file reader's current student, then the CKla
    // reader reads the line.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;

    // Deletes the course choices and empties both choice lists. (Detaching
    // them from the courses' student lists, and flag 8, follow with the
    // courses.)
    void ClearWahlen(int flags);

    std::vector<std::unique_ptr<CWal>> m_apWahlen;  // the choices, owned
    std::vector<CWal*> m_apWahlenPerioden;          // with several periods: the choices of all periods
};
