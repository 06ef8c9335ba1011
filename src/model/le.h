#pragma once
// CLe: a teacher (kind letter 'L'). Its own fields (personal data,
// departments, limits, targets, qualifications) follow.

#include <string_view>

#include "model/klale.h"

class CLe : public CKlaLe {
public:
    CLe();

    // The element becomes the file reader's current teacher, then the
    // CKlaLe reader reads the line.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults and the kind letter.
    void Reset() override;
};
