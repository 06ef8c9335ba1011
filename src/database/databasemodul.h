#pragma once
// CDatabaseModul: the database session's end before the document templates
// open another school or start a new one.

#include "base/modul.h"

class CDatabaseModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "database"; }
    void Anmelden(CDienstRegister& dienste) override;
};
