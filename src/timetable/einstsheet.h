#pragma once
// What the format sheet of a timetable format decides without a screen:
// the kind of a field-editor window, the texts of the General page by
// format number, the font percentages typed on it, and the steps of
// "Übernahme" that take the sheet's working copy over into the edited
// format and its window's layout.

#include <array>
#include <cstdint>
#include <string_view>

class CStp;
class CStpLayout;

// Editor target bits of the sheet; none set: the lesson field.
inline constexpr std::uint8_t kEinstZielSpalten = 0x01;  // column heading
inline constexpr std::uint8_t kEinstZielZeilen = 0x02;   // row heading
inline constexpr std::uint8_t kEinstZielTitel = 0x04;    // single-timetable heading

// Editor kinds.
inline constexpr int kEditorWochentage = 1;
inline constexpr int kEditorStunden = 2;
inline constexpr int kEditorWochenstunden = 4;
inline constexpr int kEditorWochen = 8;
inline constexpr int kEditorKurznamen = 16;
inline constexpr int kEditorStundenfeld = 32;
inline constexpr int kEditorTitel = 64;

// The kind of the editor for the target bits and the basic layout.
[[nodiscard]] int EinstEditorArt(std::uint8_t zielBits, int layoutCode);

// The texts the General page shows for a format number: the format text
// (line 1 title, line 2 description) and the column and row heading
// descriptions (text number and line; 0 for none). Null for a number that
// has no row.
struct SEinstFormatTexte {
    int format;
    int text;
    int spalteNr, spalteZeile;
    int zeileNr, zeileZeile;
};
[[nodiscard]] const SEinstFormatTexte* EinstFormatTexte(int format);

// A font percentage as typed: the number at the text's start, limited to
// 50..200.
[[nodiscard]] int EinstProzent(std::string_view text);

// The percentages Apply reads from the General page: magnifier, legend,
// heading.
struct SEinstProzente {
    int lupe = 100;
    int legende = 100;
    int titel = 100;
};

// "Übernahme" after the open editors were committed: the document is
// marked modified; the working copy gets the whole-week flag, (layouts 1
// and 10) its hours of the week aligned to its periods and the three
// percentages; it is copied into the edited format, which keeps its views.
// A standard timetable window keeps a format number up to 11 (message
// 10082 is shown). The layout (may be null) takes the dates and, when the
// kind changed, the first element of the new kind's list (none for an
// empty list). Finally every view of the format is laid out again.
// Returns false when the format number was refused.
bool EinstUebernahme(CStp& kopie, CStp& ziel, CStpLayout* layout, const SEinstProzente& prozente);

// The whole-week flag and the alignment of the hours of the week of
// EinstUebernahme, on the working copy.
void EinstGanzeWocheSetzen(CStp& kopie);
void EinstWochenstundenAusrichten(CStp& kopie);

// The help topic of F1 on a control of a sheet page: the control's topic
// from the sheet's help map, or 0x20000 plus the page's dialog number.
[[nodiscard]] int EinstHilfeThema(int control, int dialog);

// The style values of the layout pages in radio order: raised, sunken,
// flat, grey, white.
inline constexpr std::array<int, 5> kEinstStile{1, 2, 4, 32, 16};
// The radio of a stored style value (a value not in the table: raised).
[[nodiscard]] int EinstStilIndex(int wert);

// The boxes of the second layout page with the flag bit each sets.
struct SEinstLayoutBox {
    int id;
    std::uint32_t bit;
    bool invertiert;
    int textNr, textZeile;
    int gruppe;  // id of the group box; 0 none
};
[[nodiscard]] const std::array<SEinstLayoutBox, 19>& EinstLayoutBoxen();
// Box ids of special rules.
inline constexpr int kEinstBoxDoppel = 10514;
inline constexpr int kEinstBoxKollision = 10759;

// The box states of the second layout page: read from the format, and
// which boxes are shown, by minute mode and the basic layout.
struct SEinstLayoutZustand {
    std::array<bool, 19> an{};
    std::array<bool, 19> sichtbar{};
    bool minuten = false;
    void Laden(const CStp& stp, bool minutenModus);
    // Every box into its flag bit.
    void Speichern(CStp& stp) const;
    [[nodiscard]] static int Index(int id);
};
