#include "interfaces/other/otherbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kBromcom, .textRef = 13032, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 48), Im(menue::kLight, menue::Popup::ImExport, 16)}},
    {.id = befehl::kSims, .textRef = 13020, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 47), Im(menue::kLight, menue::Popup::ImExport, 15)}},
    {.id = befehl::kIstAnbindung, .textRef = 13017, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 45), Im(menue::kLight, menue::Popup::ImExport, 13)}},
    {.id = befehl::kGep, .textRef = 13009, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 41), Im(menue::kLight, menue::Popup::ImExport, 11)}},
    {.id = befehl::kPhoenix, .textRef = 13024, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 46), Im(menue::kLight, menue::Popup::ImExport, 14)}},
    {.id = befehl::kDataset, .textRef = 13033, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 43), Im(menue::kLight, menue::Popup::ImExport, 12)}},
    {.id = befehl::kTimetablingReturns, .textRef = 13029, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 42)}},
    {.id = befehl::kLagapes, .textRef = 13037, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 35), Im(menue::kLight, menue::Popup::ImExport, 6)}},
    {.id = befehl::kEduc, .textRef = 40625, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 33)}},
    {.id = befehl::kGas, .textRef = 49535, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 36)}},
    {.id = befehl::kEduMaster, .textRef = 49603, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 49)}},
    {.id = befehl::kProEco, .textRef = 49610, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 32)}},
    {.id = befehl::kSuedtirolSollplan, .textRef = 49629, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 44)}},
    {.id = befehl::kSice, .textRef = 49526, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 38)}},
    {.id = befehl::kEscada, .textRef = 49643, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 34)}},
    {.id = befehl::kSaga, .textRef = 49644, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 37)}},
    {.id = befehl::kMagister, .textRef = 49655, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 50)}},
    {.id = befehl::kSeneca, .textRef = 49660, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 39)}},
    {.id = befehl::kUnio, .textRef = 49663, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 51)}},
    {.id = befehl::kGestIB, .textRef = 49666, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 40)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> OtherBefehle() { return kBefehle; }
