#pragma once
// CPropStudent: the student page "Student" of the element property sheet:
// first name, number, class, sex, optimisation mark, birth date, class
// groups and e-mail address. The class groups are offered only when some
// class has a grade.

#include "input/ui/erfseite.h"

class CPropStudent final : public CErfSeite {
    Q_OBJECT
public:
    explicit CPropStudent(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The class groups (12789) only with a class that has a grade.
    void KlassenGruppenFreigeben();
};
