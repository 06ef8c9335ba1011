#pragma once
// CStTafel: a curriculum: the subject lines a type of class is taught (kind
// letter 'S'). Its own fields follow.

#include <string_view>

#include "model/element.h"

class CStTafel : public CElement {
public:
    CStTafel();

    // The element becomes the file reader's current curriculum.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
