#pragma once
// The toolbars of the main frame: the main toolbar, the five module
// toolbars and the user toolbars, with the rules that show or hide them and
// the buttons the current state removes. The frame applies them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/standardbefehle.h"
#include "document/toolbarbase.h"

namespace leiste {
constexpr int kHaupt = befehl::kHauptsymbolleiste;  // the command of the main toolbar (bar 0xE800)
constexpr int kHauptBar = 0xE800;
constexpr int kKursplanung = befehl::kModulleisteErste;
constexpr int kVertretung = 59474;
constexpr int kInfomodul = 59475;
constexpr int kErsteBenutzer = 59476;
constexpr int kMaxBenutzer = 10;
constexpr int kFenstergruppen = 59486;
constexpr int kAbteilungen = befehl::kModulleisteLetzte;

constexpr int kPeriodenCombo = 30127;
constexpr int kAbteilungsCombo = 30282;
}  // namespace leiste

struct SModulleiste {
    int barId;
    std::string_view key;
    int ressource;
    int nameNr;
    std::uint32_t sichtbarkeit;  // CToolBarBase visibility flags
};

// The module toolbars in the order the frame creates them.
[[nodiscard]] const std::array<SModulleiste, 5>& Modulleisten();

// What decides which main-frame toolbars show.
struct SLeistenLage {
    CToolbarModi modi;
    bool abteilungenDa = false;
    int perioden = 1;
    std::string landKz;
};

// Whether the state allows the module toolbar (the setting
// "Toolbars"/<key> must allow it too).
[[nodiscard]] bool ModulleisteErlaubt(int barId, const SLeistenLage& lage);
// The buttons of the main toolbar's layout that the state removes: those
// whose record's place leaves them out (leistenplatz.h) and the period combo.
[[nodiscard]] std::vector<int> HauptleisteOhne(const SLeistenLage& lage);
// Whether the main toolbar hosts the period combo.
[[nodiscard]] bool PeriodenComboDa(const SLeistenLage& lage);

// The section of the main frame's dock layout: substitution planning keeps
// a layout of its own under the name with "_S" appended.
[[nodiscard]] std::string HauptLayoutName(std::string_view name, bool vertretung);

// The state key of user toolbar n ("TB_USER" and n).
[[nodiscard]] std::string BenutzerleisteKey(int n);
// The customisation command of a main-frame bar's context menu.
[[nodiscard]] int AnpassenBefehl(int barId);
// The bar a customisation command opens on (the inverse of
// AnpassenBefehl): the main toolbar, the user toolbars from
// befehl::kBenutzerleisteAnpassenErste;
// 0 for a command that customises no main-frame bar.
[[nodiscard]] int AnpassenLeiste(int befehl);
// The command of a child frame's bar menu that customises the frame's own
// toolbar (the grid windows' button CToolBarBase::kAnpassenBefehl does the
// same).
inline constexpr int kRahmenleisteAnpassen = 30208;
// The state key of a child frame's own toolbar: "TB_", the type code and,
// for a kind letter that is not blank, "_" and the letter.
[[nodiscard]] std::string RahmenleisteKey(std::string_view typcode, char art);
