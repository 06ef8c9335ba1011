#include "optimiser/optimiserbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kGewichtung, .textRef = 8104, .flags = befehl::kData|befehl::kNoMin, .gruppe = 15, .recht = 234, .waechter = befehl::kR, .waechterRecht = 12, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 0), Im(menue::kLight, menue::Popup::Planung, 0)}, .knopfText = 8104, .popupStart = true},
    {.id = befehl::kTeamoptimierung, .textRef = 11005, .flags = befehl::kData|befehl::kNoSubst|befehl::kIdle, .gruppe = 14, .recht = 232, .waechter = befehl::kH|befehl::kR, .waechterRecht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 14)}},
    {.id = befehl::kGespeicherterPlan, .idBis = befehl::kGespeicherterPlan + 9},
    {.id = befehl::kOptimiertePlaene, .textRef = 11633, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle, .gruppe = 15, .recht = 234, .waechter = befehl::kR, .waechterRecht = 14, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 2)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> OptimiserBefehle() { return kBefehle; }
