#include "timetable/timetablebefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kStpLoeschen, .textRef = 16170, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 15, .recht = 237, .waechter = befehl::kG|befehl::kR, .waechterRecht = 237, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 10), Im(menue::kLight, menue::Popup::Planung, 4)}},
    {.id = befehl::kMinutenStp, .textRef = 16210, .flags = befehl::kData, .gruppe = 18, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Module, 0)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> TimetableBefehle() { return kBefehle; }
