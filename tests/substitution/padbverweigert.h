#pragma once
// A database layer for the break-supervision tests, registered while it
// lives: the user lacks the right `ohneRecht` (0: none), and every action
// is refused while `aktionErlaubt` is false.

#include <span>

#include "model/untdatenbank.h"

class PaDbVerweigert final : public CUntDbDienst {
public:
    PaDbVerweigert() { SetUntDbDienst(this); }
    ~PaDbVerweigert() override { SetUntDbDienst(nullptr); }
    PaDbVerweigert(const PaDbVerweigert&) = delete;
    PaDbVerweigert& operator=(const PaDbVerweigert&) = delete;
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 1; }
    int BeginAktion(int, int, int) override { return aktionErlaubt ? 1 : 0; }
    int HatRecht(int recht, int, int) override { return recht == ohneRecht ? 0 : 1; }

    bool aktionErlaubt = true;
    int ohneRecht = 0;
};
