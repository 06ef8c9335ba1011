#pragma once
// The window-type table: it ties a window's two-character type code to the
// frame style its child frame receives, to its static descriptor, to the
// record letter of masks and views, and to the working modes in which a
// stored window of that type may be reopened.

#include <cstdint>
#include <span>

class CFenster;

struct CFensterTypZeile {
    // Row classes.
    static constexpr std::uint8_t kStundenplan = 1;
    static constexpr std::uint8_t kMaske = 2;
    static constexpr std::uint8_t kAnsicht = 4;
    // Restore conditions.
    static constexpr std::uint8_t kNurStundenplanung = 0x01;  // not in minute or substitution mode
    static constexpr std::uint8_t kNurMinuten = 0x02;
    static constexpr std::uint8_t kNurVertretung = 0x04;
    static constexpr std::uint8_t kNichtLight = 0x08;

    std::uint16_t typ;  // 0xFFFF: no type code
    std::uint32_t fensterBit;
    std::uint32_t rahmenWort;
    bool statisch;  // the window has a static descriptor
    std::uint8_t klasse;
    std::uint8_t bedingungen;
    char buchstabe;  // record letter of masks and views, 0 none
};

// The 58 rows in their order (the end row is not part of the span).
std::span<const CFensterTypZeile> FensterTypen();

// The first row of the type code; null when none.
const CFensterTypZeile* FindFensterTyp(std::uint16_t typ);
// The first row of the window bit; null when none.
const CFensterTypZeile* FindFensterBit(std::uint32_t fensterBit);
// The frame word a child frame of the window bit receives: the row's, 4 for
// the window bits without a row of the format-layout window, else 0.
std::uint32_t RahmenWort(std::uint32_t fensterBit);
// The record letter of masks and views of the type, and the type of a
// letter; 0 when none.
char TypZuBuchstabe(std::uint16_t typ);
std::uint16_t BuchstabeZuTyp(char buchstabe);

// Whether the window-type table lets a stored window of the type reopen in
// the working mode (its letter: 'U' timetabling, 'M' minute timetable, 'V'
// substitution planning) and program mode; types without a row may. The
// second form asks for the current modes.
bool FensterErlaubt(std::uint16_t typ, char modus, bool light);
bool FensterErlaubt(const CFenster& fenster);
// Hands FensterErlaubt to the screen sets of the document.
void FensterTypenAnmelden();
