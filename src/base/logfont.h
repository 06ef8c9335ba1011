#pragma once
// The program's standard faces in the character-set variant of the
// school's country: " CE" for CZ, PL, HR and SL, " Cyr" for RU.

#include <cstdint>
#include <string>
#include <string_view>

// The fields of a font request that the dialogs and start-up windows fill.
struct SLogFont {
    int hoehe = 0;
    int breite = 0;
    int neigung = 0;
    int orientierung = 0;
    int gewicht = 400;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    std::uint8_t charset = 1;  // the default character set
    std::string face;
};

// The face with the suffix of the country code.
std::string FaceMitLand(std::string_view face, std::string_view land);
// Height -10, weight 400, face "Arial" with the country's suffix.
void InitLogFontArial(SLogFont& lf);
// Height 8, face "MS Sans Serif" with the country's suffix.
void InitLogFontSansSerif(SLogFont& lf);
