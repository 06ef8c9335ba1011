#pragma once
// The commands of the Info settings and of the mail of the HTML timetables.
// Their numbers are named here, their records stand in
// publishingbefehle.cpp; CPublishingModul hands them over, the interface
// module registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kInfoModul = 30131;
inline constexpr int kMailen = 30231;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> PublishingBefehle();
