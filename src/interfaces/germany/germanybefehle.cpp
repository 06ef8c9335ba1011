#include "interfaces/germany/germanybefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kBayernDedUD, .textRef = 13005, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 15), Im(menue::kLight, menue::Popup::ImExport, 7)}},
    {.id = befehl::kHessenLusd, .textRef = 13007, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 18), Im(menue::kLight, menue::Popup::ImExport, 9)}},
    {.id = befehl::kNiedersachsenStabil, .textRef = 13018, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 22), Im(menue::kLight, menue::Popup::ImExport, 8)}},
    {.id = befehl::kRheinlandPfalz, .textRef = 13021, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 24), Im(menue::kLight, menue::Popup::ImExport, 10)}},
    {.id = befehl::kXxlTools, .textRef = 13034, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 30)}},
    {.id = befehl::kBrandenburgStatistik, .textRef = 13035, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 17)}},
    {.id = befehl::kWinKD, .textRef = 13036, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 16)}},
    {.id = befehl::kIbis, .textRef = 13038, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 19)}},
    {.id = befehl::kWinprosa, .textRef = 40624, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 31)}},
    {.id = befehl::kBbsPlanung, .textRef = 40626, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 23)}},
    {.id = befehl::kSchuldatentransfer, .textRef = 13042, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 20)}},
    {.id = befehl::kAtlantis, .textRef = 49614, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 25)}},
    {.id = befehl::kBremenAusfallstatistik, .textRef = 49623, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 26)}},
    {.id = befehl::kSPlan, .textRef = 13039, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 21)}},
    {.id = befehl::kMagellan, .textRef = 13022, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 27)}},
    {.id = befehl::kMvStatistik, .textRef = 49639, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 28)}},
    {.id = befehl::kNrwMehrarbeit, .textRef = 49668, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 29)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> GermanyBefehle() { return kBefehle; }
