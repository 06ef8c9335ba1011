#pragma once
// A database in database mode that refuses the user the period with the
// database key 8 and allows every other one.

#include <span>

#include "model/untdatenbank.h"

class PeriodenRechtDb final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 1; }
    int HatPeriodenRecht(int periodeDbNr) override { return periodeDbNr == 8 ? 0 : 1; }
};
