#pragma once
// The coupling-line pane's rows as texts: one row per coupling line of the
// lesson edit buffer, 17 logical columns (number, teacher, subject,
// classes, room, home room, male and female students, line text,
// statistics code, line value, line text 2, placeholder mark, teacher
// assignment fixed, kind, type, reason), and the line made again from a
// row's texts. The pane's widget shows and edits these texts.

#include <array>
#include <string>
#include <string_view>

class CUnt;
class CUntZeileText;
class IUntLupe;

inline constexpr int kLupeSpalten = 17;
using CLupeZeile = std::array<std::string, kLupeSpalten>;

// Logical columns.
enum LupeSpalte : int {
    kLupeNummer = 0,
    kLupeLehrer = 1,
    kLupeFach = 2,
    kLupeKlassen = 3,
    kLupeRaum = 4,
    kLupeStammraum = 5,
    kLupeMaennlich = 6,
    kLupeWeiblich = 7,
    kLupeText = 8,
    kLupeStatistik = 9,
    kLupeWert = 10,
    kLupeText2 = 11,
    kLupeFrage = 12,
    kLupeFix = 13,
    kLupeArt = 14,
    kLupeTyp = 15,
    kLupeGrund = 16,
};

// The element kind of a column ('L', 'F', 'K', 'R' for both rooms), blank
// for the others; the column of a kind, -1.
[[nodiscard]] char LupeSpaltenArt(int spalte);
[[nodiscard]] int LupeArtSpalte(char art);
// The lesson field a column edits (its element check); 0 for none.
[[nodiscard]] int LupeSpaltenFeld(int spalte);

// The display of a comma-separated class list: each name that is a class
// by its short name (" (i)" after an ignored class), names that are no
// class left out, joined by ", "; at most 50 names.
[[nodiscard]] std::string KlassenText(std::string_view text);

// The texts of a line; `nummer` (from 1) stands in column 0.
[[nodiscard]] CLupeZeile LupeZeileTexte(const CUntZeileText& zeile, int nummer);
// The line's texts and values from a row (a trailing "(i)" cut from the
// element names, counts 0 to 999, a blank count marked not given).
void LupeZeileSetzen(CUntZeileText& zeile, const CLupeZeile& texte);
// A row without any text but its number.
[[nodiscard]] bool IstLeereLupeZeile(const CLupeZeile& texte);

// What the lesson mask asks of its coupling-line pane.
class IUntLupe {
public:
    virtual ~IUntLupe() = default;
    // Shows the lesson (force bit 1: also when it is shown already).
    virtual void SetUnt(CUnt* unt, int force) = 0;
    // Fills the rows again from the lesson.
    virtual void Reload(int vergleich, int nurEigene) = 0;
    // Hides every row below the heading.
    virtual void HideZeilen() = 0;
    // While the pane has the focus: its current line is copied and deleted
    // (true); otherwise nothing (false).
    virtual bool ZeileAusschneiden() = 0;
};
