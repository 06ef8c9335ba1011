#pragma once
// CPropUntStp: the lesson page "Stundenplan" of the element property sheet:
// block size, double periods, periods in the room, priority (outside minute
// mode), class collision mark, subject-sequence marks, teacher optimisation
// mark and the lesson's date range, with the course bands that hold the
// lesson and its periods not yet placed. The dates store through their
// fields like every other edit.

#include "input/erfregeln.h"
#include "input/ui/erfseite.h"

class QLabel;

class CPropUntStp final : public CErfSeite {
    Q_OBJECT
public:
    CPropUntStp(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent = nullptr);
    void Laden() override;

private:
    QLabel* m_pBaender = nullptr;  // 13071
    QLabel* m_pOffen = nullptr;    // 13060
};
