#pragma once
// CPlanningUiModul: the messages dialog and its window, the save questions,
// the room and teacher window, the minute-lesson dialog, the planning
// diagnosis window (befehl::kDiagnose), the diagnosis list windows and the
// total diagnosis (befehl::kTotalDiagnose).

#include <QMetaObject>

#include "base/modul.h"

class CPlanningUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "planning/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
    void Abmelden() override;

private:
    QMetaObject::Connection m_RaumFensterEnde;
};
