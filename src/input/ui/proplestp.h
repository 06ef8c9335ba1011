#pragma once
// CPropLeStp: the teacher page "Stundenplan" of the element property sheet:
// home room, the teacher's timetable limits, the timetable flags shared with
// classes and the four flags that make limits particularly important. In
// minute mode only the home room stays.

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class CPropLeStp final : public CErfSeite {
    Q_OBJECT
public:
    CPropLeStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
};
