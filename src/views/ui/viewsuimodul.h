#pragma once
// CViewsUiModul: the masks' print pre-dialog, the special frames of
// substitution, calendar and period planning, the calendar's command and
// the openers of the views "Lv", "Vv", "Ka" and "TT"; the commands on the
// active window's grid (sum row, column widths) and the day lists of the
// substitution planning.

#include "base/modul.h"

class CViewsUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "views/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
