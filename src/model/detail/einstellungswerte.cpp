#include "model/detail/einstellungswerte.h"

#include "base/kennbuchstaben.h"
#include "base/land.h"
#include "base/textrand.h"

namespace einstellungswerte {

CUnt*& AktUnt()
{
    static CUnt* unt = nullptr;
    return unt;
}

std::array<CElement*, 6>& AktElemente()
{
    static std::array<CElement*, 6> elemente{};
    return elemente;
}

std::string& SchulartText()
{
    static std::string text;
    return text;
}

int GetSchulart()
{
    if (GetLandKz() != "AT") return 0;
    const std::string art = MakeUpperNational(Getrimmt(SchulartText()));
    if (art == "HS") return 2;
    if (art == "BS") return 3;
    if (art == "FHS") return 0;
    return 1;
}

}  // namespace einstellungswerte
