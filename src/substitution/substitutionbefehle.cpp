#include "substitution/substitutionbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kVtrSchalter, .textRef = 16320, .flags = befehl::kData, .recht = 244, .leisten = {Auf(leiste::Bar::Haupt, 20, leiste::kNichtLight)}, .knopfText = 16320, .bild = EBildMotiv::Tausch},
    {.id = befehl::kVtrStatistik, .textRef = 26100, .flags = befehl::kData, .gruppe = 5, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 12)}},
    {.id = befehl::kLehrerReduktion, .textRef = 23400, .flags = befehl::kData, .gruppe = 9, .recht = 230, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 9)}},
    {.id = befehl::kVtrStatistikKnopf, .textRef = 26100, .flags = befehl::kData, .gruppe = 5, .recht = 244, .knopfText = 26100},
    {.id = befehl::kVtrKalender, .textRef = 16310, .flags = befehl::kData, .gruppe = 17, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 2), Im(menue::kLight, menue::Popup::Vertretung, 3)}, .leisten = {Auf(leiste::Bar::Vertretung, 0), Auf(leiste::Bar::Benutzer, 25)}, .knopfText = 16310},
    {.id = befehl::kVertretungen, .textRef = 16313, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 3)}, .leisten = {Auf(leiste::Bar::Vertretung, 1), Auf(leiste::Bar::Benutzer, 26)}, .knopfText = 16313},
    {.id = befehl::kAbsenzen, .textRef = 16314, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 242, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 5), Im(menue::kLight, menue::Popup::Vertretung, 4)}, .leisten = {Auf(leiste::Bar::Vertretung, 2), Auf(leiste::Bar::Benutzer, 27)}, .knopfText = 16314},
    {.id = befehl::kVtrAnsichten, .textRef = 16316, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 7)}, .leisten = {Auf(leiste::Bar::Vertretung, 3), Auf(leiste::Bar::Benutzer, 28)}, .knopfText = 16316},
    {.id = befehl::kAbsenzgruende, .textRef = 16315, .flags = befehl::kData|befehl::kIdle, .gruppe = 9, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 8), Im(menue::kLight, menue::Popup::Vertretung, 6)}, .leisten = {Auf(leiste::Bar::Vertretung, 4)}, .knopfText = 16315},
    {.id = befehl::kVtrBeenden, .textRef = 16317, .flags = befehl::kData, .gruppe = 19, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 1), Im(menue::kLight, menue::Popup::Vertretung, 1)}, .knopfText = 16317, .bild = EBildMotiv::Loeschen},
    {.id = befehl::kVtrBeginn, .textRef = 16318, .flags = befehl::kData, .gruppe = 19, .recht = 244, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 0), Im(menue::kLight, menue::Popup::Vertretung, 0)}, .knopfText = 16318, .popupStart = true, .bild = EBildMotiv::Tausch},
    {.id = befehl::kVeranstaltungen, .textRef = 16321, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 6)}, .knopfText = 16321},
    {.id = befehl::kPausenaufsicht, .textRef = 16164, .flags = befehl::kData|befehl::kNoMin, .gruppe = 15, .recht = 238, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 12)}},
    {.id = befehl::kBereitschaft, .textRef = 26150, .flags = befehl::kData|befehl::kNoMin, .gruppe = 19, .recht = 243, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 10)}, .leisten = {Auf(leiste::Bar::Vertretung, 8)}, .knopfText = 26150},
    {.id = befehl::kVorschlagMenue, .textRef = 22105, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 4)}, .knopfText = 22201},
    {.id = befehl::kVtrEinstellungen, .textRef = 49216, .flags = befehl::kData, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 9)}, .leisten = {Auf(leiste::Bar::Vertretung, 7)}, .knopfText = 16323},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> SubstitutionBefehle() { return kBefehle; }
