#pragma once
// CDocumentModul: which window types the program's edition offers, and the
// current document's hooks: a change to the school marks it modified, an
// import run keeps its school.

#include "base/modul.h"

class CDocumentModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "document"; }
    void Anmelden(CDienstRegister& dienste) override;
};
