#include "model/bundesland.h"

#include "model/schule.h"

namespace {

// The current school's state code.
struct CBundeslandKennung {
    std::string kennung;
};

std::string& BundeslandKz() { return TheSchule().Teil<CBundeslandKennung>().kennung; }

}  // namespace

const std::string& GetBundeslandKz() { return BundeslandKz(); }

void SetBundeslandKz(std::string_view kennung) { BundeslandKz() = std::string(kennung); }
