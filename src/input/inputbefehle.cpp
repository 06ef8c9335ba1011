#include "input/inputbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kUMatrixBefehl, .textRef = 18109, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 5)}, .leisten = {Auf(leiste::Bar::Benutzer, 16)}, .knopfText = 16511},
    {.id = befehl::kUFolgBefehl, .textRef = 11503, .flags = befehl::kData, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 6)}},
    {.id = befehl::kAliasBefehl, .textRef = 8099, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 15)}, .leisten = {Auf(leiste::Bar::Benutzer, 24)}, .knopfText = 8099},
    {.id = befehl::kUFolgLektBefehl, .textRef = 11508, .flags = befehl::kData, .gruppe = 21, .recht = 249, .plaetze = {Im(menue::kVoll, menue::Popup::Studenten, 2)}, .knopfText = 11508},
    {.id = befehl::kUeEingabeBefehl, .textRef = 8131, .flags = befehl::kData|befehl::kIdle, .recht = 231, .leisten = {Auf(leiste::Bar::Haupt, 10, leiste::kNurNL)}, .knopfText = 8131, .bild = EBildMotiv::Fach},
    {.id = befehl::kStammdatBefehl, .textRef = 40704, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 12), Im(menue::kLight, menue::Popup::Stammdaten, 0)}, .leisten = {Auf(leiste::Bar::Haupt, 9)}, .knopfText = 8117, .bild = EBildMotiv::Liste},
    {.id = befehl::kLehrerzuordnung, .textRef = 11007, .flags = befehl::kData|befehl::kNoSubst|befehl::kIdle, .gruppe = 14, .recht = 232, .waechter = befehl::kH|befehl::kR, .waechterRecht = 232, .offen = true, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 13)}},
    {.id = befehl::kFachEngpaesse, .textRef = 61150, .flags = befehl::kData|befehl::kIdle, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 15)}},
    {.id = befehl::kWpStammBefehl, .textRef = 40706, .flags = befehl::kData, .gruppe = 9, .recht = 245, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 14)}},
    {.id = befehl::kWpUntBefehl, .textRef = 40707, .flags = befehl::kData, .gruppe = 14, .recht = 245, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 8)}},
    {.id = befehl::kUeAnzeigeBefehl, .textRef = 61810, .flags = befehl::kData|befehl::kIdle, .recht = 232, .knopfText = 61810},
    {.id = befehl::kEuBefehl, .flags = befehl::kData, .leisten = {Auf(leiste::Bar::Haupt, 21, leiste::kVerborgen)}, .knopfTipp = "Unterrichtseinheiten", .bild = EBildMotiv::Liste},
    {.id = befehl::kUeMenueBefehl, .textRef = 61810, .flags = befehl::kData|befehl::kIdle, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 7)}},
    {.id = befehl::kExterneSchueler, .flags = befehl::kData},
    {.id = befehl::kUMatrixLeiste, .textRef = 18109, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 14, .recht = 232, .aliasVon = befehl::kUMatrixBefehl, .leisten = {Auf(leiste::Bar::Benutzer, 13)}, .knopfText = 61171},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> InputBefehle() { return kBefehle; }
