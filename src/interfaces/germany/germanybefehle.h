#pragma once
// The commands of the German interfaces: each opens its interface's
// property sheet. Their numbers are named here, their records stand in
// germanybefehle.cpp; CGermanyModul hands them over, the interface module
// registers the handlers (ui/germanyseiten.cpp).

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kBayernDedUD = 30067;
inline constexpr int kHessenLusd = 30068;
inline constexpr int kNiedersachsenStabil = 30082;
inline constexpr int kRheinlandPfalz = 30097;
inline constexpr int kXxlTools = 30130;
inline constexpr int kBrandenburgStatistik = 30134;
inline constexpr int kWinKD = 30138;
inline constexpr int kIbis = 30143;
inline constexpr int kWinprosa = 30157;
inline constexpr int kBbsPlanung = 30159;
inline constexpr int kSchuldatentransfer = 30161;
inline constexpr int kAtlantis = 30221;
inline constexpr int kBremenAusfallstatistik = 30222;
inline constexpr int kSPlan = 30232;
inline constexpr int kMagellan = 30239;
inline constexpr int kMvStatistik = 30241;
inline constexpr int kNrwMehrarbeit = 30286;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> GermanyBefehle();
