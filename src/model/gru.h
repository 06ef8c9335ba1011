#pragma once
// CGru: a lesson group with its validity dates and interruption ranges (kind
// letter 'G'). Its own fields follow.

#include <string_view>

#include "model/element.h"

class CGru : public CElement {
public:
    CGru();

    // The element becomes the file reader's current lesson group.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
