#pragma once
// CPublishingModul: the web room booking.

#include "base/modul.h"

class CPublishingModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "publishing"; }
    void Anmelden(CDienstRegister& dienste) override;
};
