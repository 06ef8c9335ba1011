#include "views/viewsbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kPausenaufsicht, .textRef = 16164, .flags = befehl::kData|befehl::kNoMin, .gruppe = 15, .recht = 238, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 12)}},
    {.id = befehl::kBereitschaft, .textRef = 26150, .flags = befehl::kData|befehl::kNoMin, .gruppe = 19, .recht = 243, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 10)}},
    {.id = befehl::kTagesListen, .textRef = 16167, .flags = befehl::kData|befehl::kNoMin, .gruppe = 19, .recht = 239},
    {.id = befehl::kVorschlagMenue, .textRef = 22105, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 4)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> ViewsBefehle() { return kBefehle; }
