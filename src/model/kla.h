#pragma once
// CKla: a class (kind letter 'K'), a group of students taught together with
// its own timetable. Students derive from it. Its own fields (dates,
// curriculum, department, grade, student counts, slot flags) follow.

#include <string_view>

#include "model/klale.h"

class CKla : public CKlaLe {
public:
    CKla();

    // The element becomes the file reader's current class, then the
    // CKlaLe reader reads the line.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
