#pragma once
// CKlaLe: the common base of classes (and through them students) and
// teachers: what the planning treats alike for both, the per-weekday rules of
// the time requests first. The limits of a school day, the planning marks and
// the address follow.

#include <string_view>

#include "base/tageswerte.h"
#include "model/stpel.h"

class CKlaLe : public CStpEl {
public:
    CKlaLe();

    [[nodiscard]] const CTagesWerte* GetTagesWerte() const override { return &m_TagesWerte; }
    [[nodiscard]] CTagesWerte* GetTagesWerteZumAendern() override { return &m_TagesWerte; }
    // The element becomes the file reader's current class or teacher and
    // current timetable element.
    void ReadRecord(std::string_view line) override;
    // The own fields' defaults.
    void Reset() override;

    CTagesWerte m_TagesWerte;  // per-weekday rules
};
