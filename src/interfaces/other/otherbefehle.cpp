#include "interfaces/other/otherbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kBromcom, .textRef = 13032, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 48), Im(menue::kLight, menue::Popup::ImExport, 16)}, .imex = ImEx(12, 40, true, true)},
    {.id = befehl::kSims, .textRef = 13020, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 47), Im(menue::kLight, menue::Popup::ImExport, 15)}, .imex = ImEx(12, 39, true, true)},
    {.id = befehl::kIstAnbindung, .textRef = 13017, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 45), Im(menue::kLight, menue::Popup::ImExport, 13)}, .imex = ImEx(4, 44, false, true)},
    {.id = befehl::kGep, .textRef = 13009, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 41), Im(menue::kLight, menue::Popup::ImExport, 11)}, .imex = ImEx(3, 35, false, true)},
    {.id = befehl::kPhoenix, .textRef = 13024, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 46), Im(menue::kLight, menue::Popup::ImExport, 14)}, .imex = ImEx(12, 38, true, false)},
    {.id = befehl::kDataset, .textRef = 13033, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 43), Im(menue::kLight, menue::Popup::ImExport, 12)}, .imex = ImEx(11, 42, false, false)},
    {.id = befehl::kTimetablingReturns, .textRef = 13029, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 42)}, .imex = ImEx(11, 41, false, false)},
    {.id = befehl::kLagapes, .textRef = 13037, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 35), Im(menue::kLight, menue::Popup::ImExport, 6)}, .imex = ImEx(9, 11, true, true)},
    {.id = befehl::kEduc, .textRef = 40625, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 33)}, .imex = ImEx(9, 9, true, false)},
    {.id = befehl::kGas, .textRef = 49535, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 36)}, .imex = ImEx(14, 30, false, true)},
    {.id = befehl::kEduMaster, .textRef = 49603, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 49)}, .imex = ImEx(22, 45, false, false)},
    {.id = befehl::kProEco, .textRef = 49610, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 32)}, .imex = ImEx(6, 8, false, true)},
    {.id = befehl::kSuedtirolSollplan, .textRef = 49629, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 44)}, .imex = ImEx(8, 43, false, false)},
    {.id = befehl::kSice, .textRef = 49526, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 38)}, .imex = ImEx(16, 31, true, true)},
    {.id = befehl::kEscada, .textRef = 49643, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 34)}, .imex = ImEx(9, 10, true, true)},
    {.id = befehl::kSaga, .textRef = 49644, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 37)}, .imex = ImEx(16, 32, true, true)},
    {.id = befehl::kMagister, .textRef = 49655, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 50)}, .imex = ImEx(7, 36, false, true)},
    {.id = befehl::kSeneca, .textRef = 49660, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 39)}, .imex = ImEx(16, 33, true, true)},
    {.id = befehl::kUnio, .textRef = 49663, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 51)}, .imex = ImEx(7, 37, false, true)},
    {.id = befehl::kGestIB, .textRef = 49666, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 40)}, .imex = ImEx(16, 34, true, true)},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> OtherBefehle() { return kBefehle; }
