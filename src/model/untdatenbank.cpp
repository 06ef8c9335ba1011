#include "model/untdatenbank.h"

#include <array>
#include <deque>

namespace {

constexpr int kBlock = 5;

struct Dienst {
    CUntDbDienst* dienst = nullptr;
    std::deque<ReservierteUntNummer> reserve;
};

Dienst& TheDienst()
{
    static Dienst dienst;
    return dienst;
}

}  // namespace

CUntDbDienst* GetUntDbDienst() { return TheDienst().dienst; }

void SetUntDbDienst(CUntDbDienst* dienst)
{
    TheDienst().dienst = dienst;
    TheDienst().reserve.clear();
}

bool IsUntDbModus() { return GetUntDbDienst() != nullptr && GetUntDbDienst()->IsDbModus(); }

bool NaechsteUntNummer(ReservierteUntNummer& nummer, bool nehmen)
{
    if (!IsUntDbModus()) return false;
    auto& reserve = TheDienst().reserve;
    if (reserve.empty()) {
        std::array<ReservierteUntNummer, kBlock> block{};
        if (!GetUntDbDienst()->ReserviereNummern(block)) return false;
        reserve.assign(block.begin(), block.end());
    }
    nummer = reserve.front();
    if (nehmen) reserve.pop_front();
    return true;
}
