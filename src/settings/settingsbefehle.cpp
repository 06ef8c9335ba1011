#include "settings/settingsbefehle.h"

#include "document/befehle.h"
#include "document/neuesdokument.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kSchuldaten, .textRef = 8096, .flags = befehl::kData, .gruppe = 17, .recht = 240, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 1), Im(menue::kLight, menue::Popup::Einstellungen, 1)}},
    {.id = befehl::kZeitraster, .textRef = 8102, .flags = befehl::kData, .gruppe = 17, .recht = 240, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 0), Im(menue::kLight, menue::Popup::Einstellungen, 0)}, .popupStart = true},
    {.id = befehl::kBerichteEinstellungen, .textRef = 49214, .flags = befehl::kData, .gruppe = 16, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Berichte, 1), Im(menue::kVoll, menue::Popup::Einstellungen, 4), Im(menue::kLight, menue::Popup::Einstellungen, 3)}},
    {.id = kKommandoEingabeassistent, .textRef = 40708, .flags = befehl::kData, .gruppe = 25, .recht = 255, .waechter = befehl::kR, .waechterRecht = 255, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 1), Im(menue::kLight, menue::Popup::Hilfe, 1)}, .leisten = {Auf(leiste::Bar::Haupt, 11)}, .knopfText = 8118, .bild = EBildMotiv::Hilfe},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> SettingsBefehle() { return kBefehle; }
