#pragma once
// CInputUiModul: the master-data input's windows: all master data, aliases,
// lesson units, lesson sequences, the lesson matrix, fixed lessons, minute
// time requests and field values in the periods, with their frame classes,
// openers and commands; and the menu command of the subject bottlenecks'
// dialog.

#include "base/modul.h"

class CInputUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "input/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
