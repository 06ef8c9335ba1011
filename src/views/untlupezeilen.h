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
#include <utility>
#include <vector>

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

// The default room an element cell brings (for classes the first name):
// the room column for a subject, the home-room column for a teacher or a
// class, with the room's short name; {-1, ""} when the element has none.
[[nodiscard]] std::pair<int, std::string> LupeVorgabeRaum(int spalte, std::string_view text);

// The warnings when the pane is left, each at most once in this order:
// 61361 a line with a teacher but neither room nor home room; 61142 two
// lines with equal subject, class and teacher texts whose teacher is no
// placeholder; 61143 two lines of different teachers in one room.
[[nodiscard]] std::vector<int> LupeZeilenWarnungen(const std::vector<CLupeZeile>& zeilen);

// Heading, tool tip and column-menu text of a logical column (the
// Brandenburg names for the two line texts when `bran`).
[[nodiscard]] std::string LupeKopfText(int spalte, bool bran);
[[nodiscard]] std::string LupeTippText(int spalte, bool bran);
// The school's region names the line texts as Brandenburg does.
[[nodiscard]] bool LupeBranTexte();

// The drop-down items of the kind (14), type (15) and reason (16) columns
// ("|code\ttext"; the reasons of the category of type `typ`); empty for
// other columns.
[[nodiscard]] std::string LupeAuswahlListe(int spalte, char typ);
// The drop-down items of the lesson code fields of the region's rules
// ("|code\ttext"): 18437 the lesson kinds, 18438 the types, 18439 the
// reasons of the category the type text names ("k" 1, "z" 2, else 0);
// empty for other fields.
[[nodiscard]] std::string UntCodeListe(int feldId, std::string_view kategorie);
// The name of a chosen drop-down item: the text before a tab.
[[nodiscard]] std::string LupeAuswahlName(std::string_view text);

// The pane's column layout as the mask definition keeps it in three
// texts: visibility ("1"/"0" per column), positions ("%02d") and widths
// ("%04d", 600 = never set), 17 entries each. Entries that are missing or
// unreadable keep the defaults; column 0 keeps position 0.
struct CLupeLayout {
    static constexpr int kNichtGesetzt = 600;
    std::array<bool, kLupeSpalten> sichtbar{};
    std::array<int, kLupeSpalten> position{};
    std::array<int, kLupeSpalten> breite{};
    CLupeLayout();
    [[nodiscard]] bool NieGesetzt() const;
};
[[nodiscard]] CLupeLayout LupeLayoutLesen(const std::array<std::string, 3>& texte);
[[nodiscard]] std::array<std::string, 3> LupeLayoutTexte(const CLupeLayout& layout);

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
