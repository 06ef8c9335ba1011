#pragma once
// CDocumentUiModul: the frame class behind most data windows (CChildFrame),
// which the folders with windows fill with their contents.

#include "base/modul.h"

class CDocumentUiModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "document/ui"; }
    void Anmelden(CDienstRegister& dienste) override;
};
