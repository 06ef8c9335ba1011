#pragma once
// The column-width commands of the grids: every column fitted to its texts,
// the current column, every column without regard to its heading. A grid
// with column settings takes them itself; their records stand with the
// masks' commands (views/viewsbefehle.cpp).

namespace befehl {
inline constexpr int kAlleSpaltenEinpassen = 35256;
inline constexpr int kSpalteEinpassen = 35257;
inline constexpr int kAlleSpaltenOhneKopf = 35310;
}  // namespace befehl
