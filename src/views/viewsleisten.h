#pragma once
// The toolbars of the views windows: their layouts by number and the
// texts of their buttons whose commands have no record, handed over in the
// module's Anmelden (document/fensterleisten.h).

struct SFensterLeisten;

namespace toolbarressource {
inline constexpr int kStammdatenMaske = 2007;  // master-data mask windows
inline constexpr int kUnterrichtsMaske = 2069;  // lesson mask windows
inline constexpr int kStundentafelMaske = 5096;  // the curriculum mask window
}  // namespace toolbarressource

// The bars and texts the module hands over.
[[nodiscard]] const SFensterLeisten& ViewsLeisten();
