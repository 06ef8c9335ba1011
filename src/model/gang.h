#pragma once
// CGang: a corridor of break supervision with its supervision entries (kind
// letter 'H'). Its own fields follow.

#include <string_view>

#include "model/element.h"

class CGang : public CElement {
public:
    CGang();

    // The element becomes the file reader's current corridor.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
