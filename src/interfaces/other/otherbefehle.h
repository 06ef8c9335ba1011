#pragma once
// The commands of the interfaces of other countries and of the partner
// libraries: each opens its interface's property sheet (or runs its partner
// library). Their numbers are named here, their records stand in
// otherbefehle.cpp; COtherModul hands them over, the interface module
// registers the handlers (ui/otherseiten.cpp).

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kBromcom = 30066;
inline constexpr int kSims = 30069;
inline constexpr int kIstAnbindung = 30070;
inline constexpr int kGep = 30071;
inline constexpr int kPhoenix = 30101;
inline constexpr int kDataset = 30102;
inline constexpr int kTimetablingReturns = 30121;
inline constexpr int kLagapes = 30139;
inline constexpr int kEduc = 30158;
inline constexpr int kGas = 30164;
inline constexpr int kEduMaster = 30178;
inline constexpr int kProEco = 30194;
inline constexpr int kSuedtirolSollplan = 30233;
inline constexpr int kSice = 30237;
inline constexpr int kEscada = 30243;
inline constexpr int kSaga = 30245;
inline constexpr int kMagister = 30248;
inline constexpr int kSeneca = 30267;
inline constexpr int kUnio = 30283;
inline constexpr int kGestIB = 30294;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> OtherBefehle();
