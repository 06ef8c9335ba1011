#pragma once
// CPropFaVtr: the subject page "Vertr." of the element property sheet: the
// substitution rules of the subject. Stand-by counted in the teaching load
// is stand-by as well: setting it sets stand-by.

#include "input/ui/erfseite.h"

class CPropFaVtr final : public CErfSeite {
    Q_OBJECT
public:
    explicit CPropFaVtr(CMaske* maske, QWidget* parent = nullptr);

protected:
    void OnCheck(int id) override;
};
