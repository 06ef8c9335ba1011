#pragma once
// CPropLePA: the teacher page "Pausenaufsicht" of the element property
// sheet: the teacher's maximum supervision minutes per week (0..999; 0 is
// shown when none is given) beside the minutes and the number of the
// supervisions the teacher has.

#include "input/ui/erfseite.h"

class CPropLePA final : public CErfSeite {
    Q_OBJECT
public:
    explicit CPropLePA(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

private:
    QLabel* m_pWoche = nullptr;
    QLabel* m_pMinuten = nullptr;
    QLabel* m_pAnzahl = nullptr;
};
