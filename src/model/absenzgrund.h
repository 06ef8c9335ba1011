#pragma once
// CAbsenzGrund: an absence reason of substitution planning (kind letter 'W').
// Its own fields follow.

#include "model/element.h"

class CAbsenzGrund : public CElement {
public:
    CAbsenzGrund();

    // The own fields' defaults and the kind letter.
    void Reset() override;
};
