#pragma once
// CPublishingUiModul: the progress of the web room booking, the Info
// module's settings sheet and the Info mail command.

#include "base/modul.h"

class CPublishingUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "publishing/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
