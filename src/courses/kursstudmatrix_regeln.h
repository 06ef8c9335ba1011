#pragma once
// The cell rules of the course x student matrix without the screen: the
// code and text of a (course, student) cell, its back colour and which
// edit a cell action resolves to.

#include <cstdint>
#include <optional>
#include <string>

namespace kursstudmatrix {

// Cell code bits.
inline constexpr int kZugeordnet = 0x1;
inline constexpr int kGewaehlt = 0x2;
inline constexpr int kKonflikt = 0x200;

// Cell actions as asked and as resolved; kFehlschlag when nothing applies.
inline constexpr int kFehlschlag = -1;
inline constexpr int kZuordnen = 1;
inline constexpr int kFreigeben = 2;
inline constexpr int kUmschalten = 3;
inline constexpr int kAktualisieren = 4;
inline constexpr int kNeueWahl = 5;

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kGewaehltFarbe = 0x00AA00;

// What `aktion` becomes for a cell whose student takes part in the course
// (`zugeordnet`) and has a choice for it (`hatWahl`): kZuordnen,
// kFreigeben, kNeueWahl, kAktualisieren or kFehlschlag.
[[nodiscard]] int LoeseAktion(int aktion, bool zugeordnet, bool hatWahl, bool neueWahlenErlaubt);

// The cell text: the choice number (1-based, 0 for none) as two digits,
// followed by "X" when assigned; only "X" when assigned without a choice.
[[nodiscard]] std::string ZellText(int code, int wahlNummer);

// The back colour of a cell; no value leaves the grid's default.
[[nodiscard]] std::optional<std::uint32_t> ZellFarbe(int code, std::uint32_t zugeordnetFarbe,
                                                     std::uint32_t konfliktFarbe);

}  // namespace kursstudmatrix
