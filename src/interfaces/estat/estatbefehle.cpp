#include "interfaces/estat/estatbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kEStat, .textRef = 40627, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .knopfText = 49600, .imex = ImEx(2, 19, true, false)},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> EStatBefehle() { return kBefehle; }
