#pragma once
// CDocumentModul: which window types the program's edition offers (with a main window only).

#include "base/modul.h"

class CDocumentModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "document"; }
    void Anmelden(CDienstRegister& dienste) override;
};
