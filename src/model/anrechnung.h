#pragma once
// CAnrechnung: a reduction of a teacher's workload (kind letter 'C'). Its own
// fields follow.

#include "model/element.h"

class CAnrechnung : public CElement {
public:
    CAnrechnung();

    // The own fields' defaults and the kind letter.
    void Reset() override;
};
