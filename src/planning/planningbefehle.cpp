#include "planning/planningbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kDiagnose, .textRef = -1602008, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 15, .recht = 235, .waechter = befehl::kR, .waechterRecht = 235, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 4), Im(menue::kLight, menue::Popup::Planung, 2)}, .leisten = {Auf(leiste::Bar::Haupt, 14), Auf(leiste::Bar::Benutzer, 18)}, .knopfText = 16020, .bild = EBildMotiv::Diagnose},
    {.id = befehl::kTotalDiagnose, .textRef = 50284, .flags = befehl::kData|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle, .gruppe = 15, .recht = 235, .waechter = befehl::kR, .waechterRecht = 235, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 6)}},
    {.id = befehl::kPlanungsdialog, .textRef = 16126, .flags = befehl::kData|befehl::kNoRo, .gruppe = 15, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 8)}, .leisten = {Auf(leiste::Bar::Haupt, 15), Auf(leiste::Bar::Benutzer, 19)}, .knopfText = 16126, .bild = EBildMotiv::Stundenplan},
    {.id = befehl::kPlanungsStp, .textRef = 16127, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin, .gruppe = 15, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 9), Im(menue::kLight, menue::Popup::Planung, 3)}, .leisten = {Auf(leiste::Bar::Haupt, 16), Auf(leiste::Bar::Benutzer, 20)}, .knopfText = 16127, .bild = EBildMotiv::Stundenplan},
    {.id = befehl::kVtrPlanungsdialog, .textRef = 16126, .flags = befehl::kData|befehl::kNoRo, .gruppe = 15, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 8), Im(menue::kLight, menue::Popup::Vertretung, 5)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> PlanningBefehle() { return kBefehle; }
