#pragma once
// CPlanningUiModul: the messages dialog, the save questions, the room and teacher window and the minute-lesson dialog.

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
