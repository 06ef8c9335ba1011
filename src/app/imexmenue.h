#pragma once
// The country part of the Import/Export popup: which interfaces it offers,
// in which arrangement and under which text line, from the places the
// interface commands' records name (`SBefehl::imex`) and the user's menu mode ("Settings"/"ImExMenuModus"). The popup is composed anew
// at every opening, so a changed mode or school country shows at once.

#include <cstdint>
#include <string_view>
#include <vector>

// One row of the table, made from a record's place (SImExPlatz).
struct SImExMenuZeile {
    std::uint8_t land = 0;  // index into the country table
    int befehl = 0;         // 0: a separator
    int unter = 0;          // 1: into the country's submenu in mode 2
    int light = 0;          // 1: offered in Light mode
};

// The rows in menu order, from the records the modules handed over (46 with
// every interface module loaded).
[[nodiscard]] std::vector<SImExMenuZeile> ImExMenuTable();

namespace imexmenue {
inline constexpr int kAlle = 1;       // every item, texts with prefix
inline constexpr int kProLand = 2;    // one submenu per country
inline constexpr int kNurLand = 4;    // the school's country only, short texts
}  // namespace imexmenue

// One item after the popup's fixed head: a command, a separator (command
// 0, no title) or a submenu (its title text number and its items).
struct SImExMenuPunkt {
    int befehl = 0;
    int titelText = 0;
    std::vector<SImExMenuPunkt> kinder;

    [[nodiscard]] bool IstTrenner() const { return befehl == 0 && titelText == 0; }
    [[nodiscard]] bool IstUntermenue() const { return titelText != 0; }
};

// The items that follow the head for the mode, Light mode and the school's
// country code.
[[nodiscard]] std::vector<SImExMenuPunkt> BuildImExMenu(int modus, bool light, std::string_view schulLand);

// The text line a command's item shows: 3 in mode 4; in mode 2, 3 for a
// command that goes into a submenu; else 1.
[[nodiscard]] int ImExMenuState(int modus, int befehl);
