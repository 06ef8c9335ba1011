#pragma once
// CPropRa: the room page "Raum" of the element property sheet: alternative
// room, department, weight, dislocation, capacity and the two corridors of
// break supervision.

#include "input/ui/erfseite.h"

class CPropRa final : public CErfSeite {
    Q_OBJECT
public:
    explicit CPropRa(CMaske* maske, QWidget* parent = nullptr);
};
