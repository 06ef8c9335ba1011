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
    {.id = befehl::kUntMaskeErste, .idBis = befehl::kUntMaskeLetzte, .flags = befehl::kData, .gruppe = 14, .recht = 231},
    {.id = befehl::kStammMaskeErste, .idBis = befehl::kStammMaskeLetzte, .flags = befehl::kData, .gruppe = 9, .recht = 227},
    {.id = befehl::kSummenzeile},
    {.id = befehl::kErstesElement, .textRef = 6040, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 8), Im(menue::kLight, menue::Popup::Bearbeiten, 7)}},
    {.id = befehl::kLetztesElement, .textRef = 6042, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 9), Im(menue::kLight, menue::Popup::Bearbeiten, 8)}},
    {.id = befehl::kNaechstesElement, .textRef = 6044, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 11), Im(menue::kLight, menue::Popup::Bearbeiten, 10)}},
    {.id = befehl::kVorherigesElement, .textRef = 6046, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 10), Im(menue::kLight, menue::Popup::Bearbeiten, 9)}},
    {.id = befehl::kStammKlassen, .textRef = 18100, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 0), Im(menue::kLight, menue::Popup::Stammdaten, 1)}},
    {.id = befehl::kStammLehrer, .textRef = 18102, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 1), Im(menue::kLight, menue::Popup::Stammdaten, 2)}},
    {.id = befehl::kStammRaeume, .textRef = 18104, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 2), Im(menue::kLight, menue::Popup::Stammdaten, 3)}},
    {.id = befehl::kStammdatenAnsichten, .textRef = -810503, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 17)}},
    {.id = befehl::kUntKlassen, .textRef = 18106, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 0), Im(menue::kLight, menue::Popup::Unterricht, 0)}},
    {.id = befehl::kUntLehrer, .textRef = 18108, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 1), Im(menue::kLight, menue::Popup::Unterricht, 1)}},
    {.id = befehl::kUnterrichtsAnsichten, .textRef = -810504, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 2)}},
    {.id = befehl::kAnsichtenUebersicht, .textRef = 18118, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 6)}},
    {.id = befehl::kStammFaecher, .textRef = 18120, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 3), Im(menue::kLight, menue::Popup::Stammdaten, 4)}},
    {.id = befehl::kUnterrichtsgruppen, .textRef = 18126, .flags = befehl::kData, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 11)}},
    {.id = befehl::kAbteilungen, .textRef = 6038, .flags = befehl::kData, .gruppe = 9, .recht = 229, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 5)}},
    {.id = befehl::kGaenge, .textRef = 18124, .flags = befehl::kData, .gruppe = 9, .recht = 238, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 6)}},
    {.id = befehl::kStundentafel, .textRef = 18128, .flags = befehl::kData, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 10)}},
    {.id = befehl::kBeschreibungen, .textRef = 18122, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 7)}},
    {.id = befehl::kStammStudenten, .textRef = 18132, .flags = befehl::kData, .gruppe = 9, .recht = 228, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 4)}},
    {.id = befehl::kPausenaufsicht, .textRef = 16164, .flags = befehl::kData|befehl::kNoMin, .gruppe = 15, .recht = 238, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 12)}},
    {.id = befehl::kBereitschaft, .textRef = 26150, .flags = befehl::kData|befehl::kNoMin, .gruppe = 19, .recht = 243, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 10)}},
    {.id = befehl::kTagesListen, .textRef = 16167, .flags = befehl::kData|befehl::kNoMin, .gruppe = 19, .recht = 239},
    {.id = befehl::kAnrechnungsgruende, .textRef = 23401, .flags = befehl::kData, .gruppe = 9, .recht = 230, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 9)}},
    {.id = befehl::kVorschlagMenue, .textRef = 22105, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 4)}},
    {.id = befehl::kStammKlassenLeiste, .textRef = 18100, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = befehl::kStammKlassen},
    {.id = befehl::kStammStudentenLeiste, .textRef = 18132, .flags = befehl::kData, .gruppe = 9, .recht = 228, .aliasVon = befehl::kStammStudenten},
    {.id = befehl::kStammFaecherLeiste, .textRef = 18120, .flags = befehl::kData, .gruppe = 9, .recht = 227, .aliasVon = befehl::kStammFaecher},
    {.id = befehl::kStammLehrerLeiste, .textRef = 18102, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = befehl::kStammLehrer},
    {.id = befehl::kStammRaeumeLeiste, .textRef = 18104, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = befehl::kStammRaeume},
    {.id = befehl::kUntKlassenLeiste, .textRef = 18106, .flags = befehl::kData, .gruppe = 14, .recht = 231, .aliasVon = befehl::kUntKlassen},
    {.id = befehl::kUntLehrerLeiste, .textRef = 18108, .flags = befehl::kData, .gruppe = 14, .recht = 231, .aliasVon = befehl::kUntLehrer},
    {.id = befehl::kUntFaecher, .flags = befehl::kData, .recht = 231},
    {.id = befehl::kAlleSpaltenEinpassen, .idBis = befehl::kSpalteEinpassen},
    {.id = befehl::kAlleSpaltenOhneKopfLeiste, .aliasVon = befehl::kAlleSpaltenOhneKopf},
    {.id = befehl::kAlleSpaltenEinpassenLeiste, .aliasVon = befehl::kAlleSpaltenEinpassen},
    {.id = befehl::kAlleSpaltenOhneKopf},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> ViewsBefehle() { return kBefehle; }
