#pragma once
// The user colour table: the 16 custom colours of the colour dialog, one
// table for the whole program. Start-up reads it from [Settings] UserColors
// of the program profile and exit writes it back, as text: the 16 colours
// as "%06X" (0x00BBGGRR values), separated by ",".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using CBenutzerFarben = std::array<std::uint32_t, 16>;

// The program's table (all 0 until read; kept by CProgramm).
CBenutzerFarben& UserColors();

// The table as its settings text.
std::string UserColorsToText(const CBenutzerFarben& farben);
// Reads the 16 comma-separated hexadecimal fields of the text into the
// table; a missing or empty field gives 0. An empty text leaves the table
// as it is.
void UserColorsFromText(std::string_view text, CBenutzerFarben& farben);
