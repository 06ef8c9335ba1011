#include "interfaces/interfacesbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kAbtExport, .textRef = 16192, .flags = befehl::kData, .gruppe = 23, .recht = 253, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Abteilungen, 0)}, .popupStart = true},
    {.id = befehl::kAbtImport, .textRef = 16194, .flags = befehl::kData, .gruppe = 23, .recht = 253, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Abteilungen, 1)}},
    {.id = befehl::kAbtVerabredungen, .textRef = 16196, .flags = befehl::kData, .gruppe = 23, .waechter = befehl::kG},
    {.id = befehl::kAllgemeineSchnittstelle, .textRef = 13019, .flags = befehl::kData, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 10), Im(menue::kLight, menue::Popup::ImExport, 17)}},
    {.id = befehl::kVtrImport, .textRef = 16319, .flags = befehl::kData, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 6)}, .leisten = {Auf(leiste::Bar::Vertretung, 9)}, .knopfText = 16319},
    {.id = befehl::kAbtEinmischen, .textRef = 16195, .flags = befehl::kData, .gruppe = 23, .recht = 253, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Abteilungen, 2)}},
    {.id = befehl::kAktUntExport, .textRef = 13031, .flags = befehl::kData, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 8)}},
    {.id = befehl::kKursdaten, .textRef = 40622, .flags = befehl::kData|befehl::kIdle, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 7)}},
    {.id = befehl::kXmlImportExport, .textRef = 49645, .flags = befehl::kData, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 9)}},
    {.id = befehl::kFormate, .textRef = 13023, .flags = befehl::kData, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 1), Im(menue::kLight, menue::Popup::ImExport, 0)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> InterfacesBefehle() { return kBefehle; }
