#include "substitution/substitutionbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kVtrSchalter, .textRef = 16320, .flags = befehl::kData, .recht = 244},
    {.id = befehl::kVtrStatistik, .textRef = 26100, .flags = befehl::kData, .gruppe = 5, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 12)}},
    {.id = befehl::kLehrerReduktion, .textRef = 23400, .flags = befehl::kData, .gruppe = 9, .recht = 230, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 9)}},
    {.id = befehl::kVtrStatistikKnopf, .textRef = 26100, .flags = befehl::kData, .gruppe = 5, .recht = 244},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> SubstitutionBefehle() { return kBefehle; }
