#include "timetable/timetablebefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kStpFormatErster, .idBis = befehl::kStpFormatLetzter, .flags = befehl::kData|befehl::kDynamisch, .gruppe = 10, .recht = 236},
    {.id = befehl::kStpKlassen, .textRef = 18112, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 0), Im(menue::kLight, menue::Popup::Stundenplan, 0)}, .popupStart = true},
    {.id = befehl::kStpLehrer, .textRef = 18114, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 1), Im(menue::kLight, menue::Popup::Stundenplan, 1)}},
    {.id = befehl::kStpRaeume, .textRef = 18116, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 2), Im(menue::kLight, menue::Popup::Stundenplan, 2)}},
    {.id = befehl::kStpLoeschen, .textRef = 16170, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 15, .recht = 237, .waechter = befehl::kG|befehl::kR, .waechterRecht = 237, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 10), Im(menue::kLight, menue::Popup::Planung, 4)}},
    {.id = befehl::kMinutenStp, .textRef = 16210, .flags = befehl::kData, .gruppe = 18, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Module, 0)}, .popupStart = true, .popupTexte = {16312, 16300, 16260, 11512, 16190}},
    {.id = befehl::kStpStudenten, .textRef = 18130, .flags = befehl::kData|befehl::kStud, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 4)}},
    {.id = befehl::kStpFaecher, .textRef = 18117, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 3)}},
    {.id = befehl::kStpKlassenLeiste, .textRef = 18112, .flags = befehl::kData, .gruppe = 10, .recht = 236, .aliasVon = befehl::kStpKlassen, .leisten = {Auf(leiste::Bar::Benutzer, 5)}, .knopfText = 61156},
    {.id = befehl::kStpLehrerLeiste, .textRef = 18114, .flags = befehl::kData, .gruppe = 10, .recht = 236, .aliasVon = befehl::kStpLehrer, .leisten = {Auf(leiste::Bar::Benutzer, 6)}, .knopfText = 61157},
    {.id = befehl::kStpRaeumeLeiste, .textRef = 18116, .flags = befehl::kData, .gruppe = 10, .recht = 236, .aliasVon = befehl::kStpRaeume, .leisten = {Auf(leiste::Bar::Benutzer, 7)}, .knopfText = 61158},
    {.id = befehl::kStpFaecherLeiste, .textRef = 18117, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 10, .recht = 236, .aliasVon = befehl::kStpFaecher, .leisten = {Auf(leiste::Bar::Benutzer, 8)}, .knopfText = 61159},
    {.id = befehl::kStpStudentenLeiste, .textRef = 18130, .flags = befehl::kData|befehl::kStud, .gruppe = 10, .recht = 236, .aliasVon = befehl::kStpStudenten, .leisten = {Auf(leiste::Bar::Benutzer, 9)}, .knopfText = 61160},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> TimetableBefehle() { return kBefehle; }
