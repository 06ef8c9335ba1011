#include "interfaces/austria/austriabefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kUpisRapLight, .ohneHandler = true, .titel = "A-Österreich UPIS-RAP", .plaetze = {Im(menue::kLight, menue::Popup::ImExport, 4)}},
    {.id = befehl::kSchueSta, .textRef = 13030, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 5), Im(menue::kLight, menue::Popup::ImExport, 5)}, .imex = ImEx(1, 6, true, true)},
    {.id = befehl::kPdak, .textRef = 13010, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 4)}, .imex = ImEx(1, 5, true, true)},
    {.id = befehl::kUpisRap, .textRef = 13011, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 0)}, .popupStart = true, .bedingungen = befehl::kOesterreich, .imex = ImEx(1, 1, true, false)},
    {.id = befehl::kMdlAbrechnung, .textRef = 13012, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 1)}, .knopfText = -1301202, .imex = ImEx(1, 2, true, true)},
    {.id = befehl::kFremdlehrerMdl, .textRef = 13013, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 2)}, .bedingungen = befehl::kOesterreich, .imex = ImEx(1, 3, true, false)},
    {.id = befehl::kJanos, .textRef = 49547, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 3)}, .imex = ImEx(1, 4, true, true, true)},
    {.id = befehl::kZeus, .textRef = 49657, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 6)}, .imex = ImEx(1, 7, true, true)},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> AustriaBefehle() { return kBefehle; }
