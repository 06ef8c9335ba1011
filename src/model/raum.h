#pragma once
// CRaum: a room (kind letter 'R'), a timetable element that lessons are
// placed into; its room link is its alternative room. Its own fields
// (corridors, department, dislocation, weight, capacity) follow.

#include <string_view>

#include "model/stpel.h"

class CRaum : public CStpEl {
public:
    CRaum();

    // The element becomes the file reader's current room, then the
    // CStpEl reader reads the line.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
