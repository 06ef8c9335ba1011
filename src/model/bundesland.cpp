#include "model/bundesland.h"

namespace {
std::string& BundeslandKz()
{
    static std::string kennung;
    return kennung;
}
}  // namespace

const std::string& GetBundeslandKz() { return BundeslandKz(); }

void SetBundeslandKz(std::string_view kennung) { BundeslandKz() = std::string(kennung); }
