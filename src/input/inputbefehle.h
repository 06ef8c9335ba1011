#pragma once
// The commands of the input folder's windows: the lesson matrix, the lesson
// sequences, the aliases, the lesson input, all master data, the subject
// bottlenecks, the values in periods, the units, the external students of
// a lesson line and the teacher assignment (not built yet). Their numbers
// are named here, their records stand in inputbefehle.cpp; CInputModul
// hands them over, the interface module registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kUMatrixBefehl = 30022;
inline constexpr int kUFolgBefehl = 30026;
inline constexpr int kAliasBefehl = 30065;
inline constexpr int kUFolgLektBefehl = 30094;
inline constexpr int kUeEingabeBefehl = 30179;
inline constexpr int kStammdatBefehl = 30188;
inline constexpr int kLehrerzuordnung = 30189;  // no handler yet: stays disabled
inline constexpr int kFachEngpaesse = 30192;
inline constexpr int kWpStammBefehl = 30205;
inline constexpr int kWpUntBefehl = 30219;
inline constexpr int kUeAnzeigeBefehl = 30279;
inline constexpr int kEuBefehl = 30284;
inline constexpr int kUeMenueBefehl = 30290;
// The external students of a lesson line (the mask frames' command).
inline constexpr int kExterneSchueler = 34112;
// The toolbar alias of the lesson matrix.
inline constexpr int kUMatrixLeiste = 35203;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> InputBefehle();
