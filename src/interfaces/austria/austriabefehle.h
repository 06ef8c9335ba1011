#pragma once
// The commands of the Austrian interfaces: the sheets of SchueSta, PDAK,
// Janos, Zeus, UPIS-RAP and the external teachers' MDL, and the extra-duty
// accounting window. Their numbers are named here, their records stand in
// austriabefehle.cpp; CAustriaModul hands them over, the interface module
// registers the handlers (ui/austriauimodul.cpp).

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kUpisRapLight = 30081;  // the Light menu's item without handler
inline constexpr int kSchueSta = 30110;
inline constexpr int kPdak = 30122;
inline constexpr int kUpisRap = 30123;
inline constexpr int kMdlAbrechnung = 30124;
inline constexpr int kFremdlehrerMdl = 30126;
inline constexpr int kJanos = 30182;
inline constexpr int kZeus = 30250;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> AustriaBefehle();
