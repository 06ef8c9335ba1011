#pragma once
// CPropFaStp: the subject page "Stundenplan" of the element property sheet:
// subject room, weekly and afternoon periods and the subject-sequence codes.
// In minute mode the period limits are on the minute page.

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class CPropFaStp final : public CErfSeite {
    Q_OBJECT
public:
    CPropFaStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
};
