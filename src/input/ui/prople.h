#pragma once
// CPropLe: the teacher page "Lehrer" of the element property sheet: personal
// data, sex, dates, home school, departments, contact data, hourly rate and
// external key; in Ireland the post is chosen from the list of posts.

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
