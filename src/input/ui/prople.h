#pragma once
// The teacher pages of the element property sheet: CPropLe (personal data,
// sex, dates, home school, departments, contact data, hourly rate,
// external key) and CPropLeStp (home room, the teacher's timetable limits,
// the timetable flags shared with classes and the four flags that make
// limits particularly important).

#include <vector>

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class QComboBox;

class CPropLe final : public CErfSeite {
    Q_OBJECT
public:
    CPropLe(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    void Laden() override;

private:
    // An Irish post chosen from the list.
    void OnSelchangeTitel(int index);

    QComboBox* m_pPosten = nullptr;  // 12914, Ireland only
    bool m_bLaedt = false;
};

class CPropLeStp final : public CErfSeite {
    Q_OBJECT
public:
    CPropLeStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
};
