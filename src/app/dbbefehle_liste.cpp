// The records of the commands of app/dbbefehle.h.
#include "app/dbbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kDbMenueBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kDbLogin, .textRef = 11627, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 15)}},
    {.id = befehl::kDbModellSchreiben, .textRef = 11630, .flags = befehl::kData, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 1)}},
    {.id = befehl::kDbLogout, .textRef = 11628, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 0)}},
    {.id = befehl::kAngemeldeteBenutzer, .textRef = 11636, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 3)}},
    {.id = befehl::kBenutzergruppen, .textRef = 11637, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 4)}},
    {.id = befehl::kBenutzer, .textRef = 11638, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 5)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> DbBefehle() { return kDbMenueBefehle; }
