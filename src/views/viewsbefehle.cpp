#include "views/viewsbefehle.h"

#include "base/elementbefehle.h"
#include "document/befehle.h"
#include "grid/spaltenbefehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kUntMaskeErste, .idBis = befehl::kUntMaskeLetzte, .flags = befehl::kData|befehl::kDynamisch, .gruppe = 14, .recht = 231},
    {.id = befehl::kStammMaskeErste, .idBis = befehl::kStammMaskeLetzte, .flags = befehl::kData|befehl::kDynamisch, .gruppe = 9, .recht = 227},
    {.id = befehl::kSummenzeile},
    {.id = befehl::kErstesElement, .textRef = 6040, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 8), Im(menue::kLight, menue::Popup::Bearbeiten, 7)}, .leisten = {Auf(leiste::Bar::InfoAnzeige, 0)}, .knopfText = 6040, .bild = EBildMotiv::Anfang},
    {.id = befehl::kLetztesElement, .textRef = 6042, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 9), Im(menue::kLight, menue::Popup::Bearbeiten, 8)}, .leisten = {Auf(leiste::Bar::InfoAnzeige, 3)}, .knopfText = 6042, .bild = EBildMotiv::Ende},
    {.id = befehl::kNaechstesElement, .textRef = 6044, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 11), Im(menue::kLight, menue::Popup::Bearbeiten, 10)}, .leisten = {Auf(leiste::Bar::InfoAnzeige, 2)}, .knopfText = 6044, .bild = EBildMotiv::Vor},
    {.id = befehl::kVorherigesElement, .textRef = 6046, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 10), Im(menue::kLight, menue::Popup::Bearbeiten, 9)}, .leisten = {Auf(leiste::Bar::InfoAnzeige, 1)}, .knopfText = 6046, .bild = EBildMotiv::Zurueck},
    {.id = befehl::kStammKlassen, .textRef = 18100, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 0), Im(menue::kLight, menue::Popup::Stammdaten, 1)}, .popupStart = true},
    {.id = befehl::kStammLehrer, .textRef = 18102, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 1), Im(menue::kLight, menue::Popup::Stammdaten, 2)}},
    {.id = befehl::kStammRaeume, .textRef = 18104, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 2), Im(menue::kLight, menue::Popup::Stammdaten, 3)}},
    {.id = befehl::kStammdatenAnsichten, .textRef = -810503, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 17)}},
    {.id = befehl::kUntKlassen, .textRef = 18106, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 0), Im(menue::kLight, menue::Popup::Unterricht, 0)}, .popupStart = true},
    {.id = befehl::kUntLehrer, .textRef = 18108, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 1), Im(menue::kLight, menue::Popup::Unterricht, 1)}},
    {.id = befehl::kUnterrichtsAnsichten, .textRef = -810504, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 2)}},
    {.id = befehl::kAnsichtenUebersicht, .textRef = 18118, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 6)}},
    {.id = befehl::kStammFaecher, .textRef = 18120, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 3), Im(menue::kLight, menue::Popup::Stammdaten, 4)}},
    {.id = befehl::kUnterrichtsgruppen, .textRef = 18126, .flags = befehl::kData, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 11)}},
    {.id = befehl::kAbteilungen, .textRef = 6038, .flags = befehl::kData, .gruppe = 9, .recht = 229, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 5)}, .leisten = {Auf(leiste::Bar::Benutzer, 21)}, .knopfText = 6038},
    {.id = befehl::kGaenge, .textRef = 18124, .flags = befehl::kData, .gruppe = 9, .recht = 238, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 6)}, .leisten = {Auf(leiste::Bar::Benutzer, 22)}, .knopfText = 18124},
    {.id = befehl::kStundentafel, .textRef = 18128, .flags = befehl::kData, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 10)}},
    {.id = befehl::kBeschreibungen, .textRef = 18122, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 7)}, .leisten = {Auf(leiste::Bar::Benutzer, 23)}, .knopfText = 18122},
    {.id = befehl::kStammStudenten, .textRef = 18132, .flags = befehl::kData, .gruppe = 9, .recht = 228, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 4)}},
    {.id = befehl::kTagesListen, .textRef = 16167, .flags = befehl::kData|befehl::kNoMin, .gruppe = 19, .recht = 239, .leisten = {Auf(leiste::Bar::Vertretung, 6)}, .knopfText = 16167},
    {.id = befehl::kAnrechnungsgruende, .textRef = 23401, .flags = befehl::kData, .gruppe = 9, .recht = 230, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 9)}},
    {.id = befehl::kStammKlassenLeiste, .textRef = 18100, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = befehl::kStammKlassen, .leisten = {Auf(leiste::Bar::Benutzer, 0)}, .knopfText = 61151},
    {.id = befehl::kStammStudentenLeiste, .textRef = 18132, .flags = befehl::kData, .gruppe = 9, .recht = 228, .aliasVon = befehl::kStammStudenten, .leisten = {Auf(leiste::Bar::Benutzer, 1)}, .knopfText = 18132},
    {.id = befehl::kStammFaecherLeiste, .textRef = 18120, .flags = befehl::kData, .gruppe = 9, .recht = 227, .aliasVon = befehl::kStammFaecher, .leisten = {Auf(leiste::Bar::Benutzer, 2)}, .knopfText = 61154},
    {.id = befehl::kStammLehrerLeiste, .textRef = 18102, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = befehl::kStammLehrer, .leisten = {Auf(leiste::Bar::Benutzer, 3)}, .knopfText = 61152},
    {.id = befehl::kStammRaeumeLeiste, .textRef = 18104, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = befehl::kStammRaeume, .leisten = {Auf(leiste::Bar::Benutzer, 4)}, .knopfText = 61153},
    {.id = befehl::kUntKlassenLeiste, .textRef = 18106, .flags = befehl::kData, .gruppe = 14, .recht = 231, .aliasVon = befehl::kUntKlassen, .leisten = {Auf(leiste::Bar::Benutzer, 10)}, .knopfText = 61161},
    {.id = befehl::kUntLehrerLeiste, .textRef = 18108, .flags = befehl::kData, .gruppe = 14, .recht = 231, .aliasVon = befehl::kUntLehrer, .leisten = {Auf(leiste::Bar::Benutzer, 11)}, .knopfText = 61162},
    {.id = befehl::kUntFaecher, .flags = befehl::kData, .recht = 231, .leisten = {Auf(leiste::Bar::Benutzer, 12)}, .knopfText = 61170},
    {.id = befehl::kAlleSpaltenEinpassen, .idBis = befehl::kSpalteEinpassen},
    {.id = befehl::kAlleSpaltenOhneKopfLeiste, .aliasVon = befehl::kAlleSpaltenOhneKopf},
    {.id = befehl::kAlleSpaltenEinpassenLeiste, .aliasVon = befehl::kAlleSpaltenEinpassen},
    {.id = befehl::kAlleSpaltenOhneKopf},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> ViewsBefehle() { return kBefehle; }
