#pragma once
// CPropKlStp: the class page "Stundenplan" of the element property sheet:
// home room, class group, the class's timetable limits and flags, the main
// class of printing. In minute mode the limits and flags are on the minute
// page.

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class CPropKlStp final : public CErfSeite {
    Q_OBJECT
public:
    CPropKlStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);

protected:
    // Shown, the page's help topic becomes the current one.
    void showEvent(QShowEvent* ereignis) override;
};
