#include "base/land.h"

namespace {
std::string& LandKz()
{
    static std::string kennung = "  ";
    return kennung;
}
}  // namespace

const std::string& GetLandKz() { return LandKz(); }

void SetLandKz(std::string_view kennung) { LandKz() = std::string(kennung); }
