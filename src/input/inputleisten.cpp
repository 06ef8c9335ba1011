#include "input/inputleisten.h"

#include <array>

#include "document/fensterleisten.h"

namespace {

// clang-format off
// The views overview's bar: fields, new, show, delete.
constexpr std::array kMaskenUebersicht{32019, 32021, 32034, 32044};
// The "Alle Stammdaten" window's bar: fields, new, delete, time requests,
// substitution grid, colour, window size, font, settings, special
// functions and the box of named settings.
constexpr std::array kStammdaten{32019, 32021, 32068, 32022, 32056, 32071, 32090, 0, 32042, 35162, 35047, 0, 35150, 0, 35303};
// The time-request window's bar: +3, +2, +1, delete, -1, -2, -3, colours,
// copy into periods.
constexpr std::array kZeitwuensche{32030, 32024, 32025, 0, 32029, 0, 32026, 32027, 32028, 0, 32071, 32141};
// The minute time-request window's bar: block, erase, settings.
constexpr std::array kZeitwunschMinut{32028, 32029, 32042};
// The lesson matrix's bar: delete, teacher proposal, previous year's
// teachers, couple, decouple, compare, settings, save settings, and the
// place of the settings combo box.
constexpr std::array kUnterrichtsMatrix{32068, 0, 32039, 32046, 32040, 35009, 0, 35012, 0, 32042, 35162, 0, 35303};
constexpr std::array<SLeistenLayout, 5> kLayouts{{
    {toolbarressource::kMaskenUebersicht, kMaskenUebersicht},
    {toolbarressource::kStammdaten, kStammdaten},
    {toolbarressource::kZeitwuensche, kZeitwuensche},
    {toolbarressource::kZeitwunschMinut, kZeitwunschMinut},
    {toolbarressource::kUnterrichtsMatrix, kUnterrichtsMatrix},
}};
// The texts of the buttons, by command.
constexpr auto kTexte = std::to_array<SKnopfBeschriftung>({
    {35150, 61670, {}},
    {35162, 61812, {}},
    {35303, 61811, {}},
});
// clang-format on

constexpr SFensterLeisten kLeisten{kLayouts, kTexte};

}  // namespace

const SFensterLeisten& InputLeisten() { return kLeisten; }
