#pragma once
// CBeschreibung: a description that lessons and elements refer to (kind
// letter '='). Its own fields follow.

#include <string_view>

#include "model/element.h"

class CBeschreibung : public CElement {
public:
    CBeschreibung();

    // The element becomes the file reader's current description.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
