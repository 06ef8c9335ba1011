#pragma once
// CCalendarModul: the period file, the focus-period and holidays window descriptors, the year-period services and the calendar's marked lessons.

#include "base/modul.h"

class CCalendarModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "calendar"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    bool m_bFpaEingesetzt = false;
    bool m_bFerienEingesetzt = false;
};
