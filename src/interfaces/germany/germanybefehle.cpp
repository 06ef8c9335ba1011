#include "interfaces/germany/germanybefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kBayernDedUD, .textRef = 13005, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 15), Im(menue::kLight, menue::Popup::ImExport, 7)}, .imex = ImEx(2, 20, true, true)},
    {.id = befehl::kHessenLusd, .textRef = 13007, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 18), Im(menue::kLight, menue::Popup::ImExport, 9)}, .imex = ImEx(2, 24, true, true)},
    {.id = befehl::kNiedersachsenStabil, .textRef = 13018, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 22), Im(menue::kLight, menue::Popup::ImExport, 8)}, .imex = ImEx(2, 26, true, true)},
    {.id = befehl::kRheinlandPfalz, .textRef = 13021, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 24), Im(menue::kLight, menue::Popup::ImExport, 10)}, .imex = ImEx(2, 29, true, false)},
    {.id = befehl::kXxlTools, .textRef = 13034, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 30)}, .imex = ImEx(2, 17, true, false)},
    {.id = befehl::kBrandenburgStatistik, .textRef = 13035, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 17)}, .imex = ImEx(2, 22, true, false)},
    {.id = befehl::kWinKD, .textRef = 13036, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 16)}, .imex = ImEx(2, 21, true, false)},
    {.id = befehl::kIbis, .textRef = 13038, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 19)}, .imex = ImEx(2, 12, true, false)},
    {.id = befehl::kWinprosa, .textRef = 40624, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 31)}, .imex = ImEx(2, 18, true, false)},
    {.id = befehl::kBbsPlanung, .textRef = 40626, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 23)}, .imex = ImEx(2, 27, true, false)},
    {.id = befehl::kSchuldatentransfer, .textRef = 13042, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 20)}, .imex = ImEx(2, 16, true, false)},
    {.id = befehl::kAtlantis, .textRef = 49614, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 25)}, .imex = ImEx(2, 13, true, false)},
    {.id = befehl::kBremenAusfallstatistik, .textRef = 49623, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 26)}, .imex = ImEx(2, 23, true, false)},
    {.id = befehl::kSPlan, .textRef = 13039, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 21)}, .imex = ImEx(2, 15, true, false)},
    {.id = befehl::kMagellan, .textRef = 13022, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 27)}, .imex = ImEx(2, 14, true, false)},
    {.id = befehl::kMvStatistik, .textRef = 49639, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 28)}, .imex = ImEx(2, 25, true, false)},
    {.id = befehl::kNrwMehrarbeit, .textRef = 49668, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 29)}, .imex = ImEx(2, 28, true, false)},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> GermanyBefehle() { return kBefehle; }
