#include "base/land.h"

#include "base/teilespeicher.h"

namespace {

// The current school's country code.
struct CLandKennung {
    std::string kennung = "  ";
};

std::string& LandKz() { return SchulTeile().Teil<CLandKennung>().kennung; }

}  // namespace

const std::string& GetLandKz() { return LandKz(); }

void SetLandKz(std::string_view kennung) { LandKz() = std::string(kennung); }
