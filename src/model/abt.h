#pragma once
// CAbt: a department (kind letter 'M'). Its own fields follow.

#include "model/element.h"

class CAbt : public CElement {
public:
    CAbt();

    // The own fields' defaults and the kind letter.
    void Reset() override;
};
