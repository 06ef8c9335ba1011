#include "calendar/calendarbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kFerienBefehl, .textRef = 8097, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 9, .recht = 240, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 10)}, .leisten = {Auf(leiste::Bar::Benutzer, 17)}, .knopfText = 8097},
    {.id = befehl::kFpaBefehl, .textRef = 16306, .flags = befehl::kData, .gruppe = 20, .recht = 246, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 3)}, .bedingungen = befehl::kUngeteilt},
    {.id = befehl::kPeriodenBefehl, .textRef = 16302, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 20, .recht = 245, .waechter = befehl::kG|befehl::kR|befehl::kX, .waechterRecht = 245, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 0), Im(menue::kLight, menue::Popup::Vertretung, 7)}, .popupStart = true},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> CalendarBefehle() { return kBefehle; }
