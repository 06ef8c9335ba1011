#pragma once
// The toolbar layouts by resource number: the commands of a toolbar's
// buttons in their order, 0 for a separator. The main frame's bars are
// built from the command records by their places (leistenplatz.h) in the
// skeleton here; the windows' own bars are their modules' (fensterleisten.h),
// the numbers named in the owner's `<folder>leisten.h`.

#include <optional>
#include <vector>

// Numbers of the main frame's layouts.
namespace toolbarressource {
constexpr int kHaupt = 128;
constexpr int kKursplanung = 272;
constexpr int kVertretung = 273;
constexpr int kInfomodul = 274;
constexpr int kBenutzer = 275;
constexpr int kInfoAnzeige = 276;
constexpr int kAbteilungen = 277;
constexpr int kFenstergruppen = 5105;  // the window groups' bar (its layout is the shell's)
}  // namespace toolbarressource

// The layout of a resource; none for an unknown number.
[[nodiscard]] std::optional<std::vector<int>> ToolbarRessource(int id);
// The text of a main-frame button that has no record (a combo box's
// place), as a record's textRef writes it; 0 for every other command.
[[nodiscard]] int HauptleistenKnopfText(int befehl);
