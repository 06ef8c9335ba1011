#pragma once
// The command of the Info settings. Its number is named here, its record
// stands in publishingbefehle.cpp; CPublishingModul hands it over, the
// interface module registers the handler.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kInfoModul = 30131;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> PublishingBefehle();
