#pragma once
// CPropLeVtr: the teacher page "Vertr." of the element property sheet: the
// teacher's maximum number of stand-by duties and substitution block value,
// the counting range and the teacher's counters, and "Zähler neu rechnen",
// which has the counters counted again.

#include <vector>

#include "input/ui/erfseite.h"

class CPropLeVtr final : public CErfSeite {
    Q_OBJECT
public:
    explicit CPropLeVtr(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

private:
    void ZaehlerNeu();

    std::vector<QLabel*> m_apZeilen;
};
