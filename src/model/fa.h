#pragma once
// CFa: a subject: its scheduling codes, limits and course data (kind letter
// 'F'). Its own fields follow.

#include <string_view>

#include "model/element.h"

class CFa : public CElement {
public:
    CFa();

    // The element becomes the file reader's current subject.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
