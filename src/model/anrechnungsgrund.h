#pragma once
// CAnrechnungsGrund: a reason for reductions (kind letter 'E'). Its own
// fields follow.

#include "model/element.h"

class CAnrechnungsGrund : public CElement {
public:
    CAnrechnungsGrund();

    // The own fields' defaults and the kind letter.
    void Reset() override;
};
