#pragma once
// What the two pages of the report settings edit, without the screen: the
// texts and switches of the print header and footer (report page) and the
// print-name fields of students and teachers (names page).

#include <array>
#include <span>
#include <string>

namespace reportseiten {

// A switch of the report page: its control, its label (text and line), the
// footer option letter it sets, and whether the reduced page of Light mode
// shows it.
struct CSchalter {
    int id;
    int text;
    int zeile;
    char option;
    bool light;
};
// In the page's order: file name, page number, print time, print date (all
// modes), then date, calendar week, period, school week, week letter.
inline constexpr std::array<CSchalter, 9> kSchalter{{
    {16429, 41110, 2, 'F', true},
    {16428, 41110, 3, 'S', true},
    {16430, 41110, 4, 'U', true},
    {16937, 41111, 1, 'T', true},
    {16597, 41110, 5, 'D', false},
    {16437, 41110, 7, 'K', false},
    {16441, 41110, 9, 'P', false},
    {16436, 41110, 6, 's', false},
    {16438, 41110, 8, 'W', false},
}};

// The values of the report page, copied from the print header.
struct CReportWerte {
    std::string strKopf1;  // the first header text (the title line)
    std::string strKopf2;  // the second header text (the validity line)
    std::string strFuss;   // the footer text
    std::array<bool, kSchalter.size()> schalter{};

    [[nodiscard]] static CReportWerte Laden();
    // Writes the texts and the switches back; in Light mode the switches
    // the reduced page does not show keep their values.
    void Speichern(bool light) const;
};

// An entry of a print-name list: the field number and its caption.
struct CDrucknamenEintrag {
    int feld;
    int text;
    int zeile;
};
inline constexpr std::array<CDrucknamenEintrag, 6> kStudentenNamen{{
    {10, 40406, 1}, {11, 40406, 2}, {15, 40406, 6}, {12, 40406, 3}, {24, 40407, 6}, {25, 40407, 7},
}};
inline constexpr std::array<CDrucknamenEintrag, 8> kLehrerNamen{{
    {1, 40405, 1}, {2, 40405, 2}, {3, 40405, 3}, {18, 40406, 9},
    {4, 40405, 4}, {29, 40408, 2}, {31, 40408, 4}, {30, 40408, 3},
}};
// The position of the field in the entries; -1 when it is not among them.
[[nodiscard]] int DrucknamenIndex(std::span<const CDrucknamenEintrag> eintraege, int feld);

// The pages of the sheet and their help topics.
inline constexpr int kSeiteReport = 0;
inline constexpr int kSeiteNamen = 1;
inline constexpr int kDialogReport = 4094;
inline constexpr int kDialogReportLight = 4136;
inline constexpr int kDialogNamen = 4150;
// The help topic of the page: the report page 4136 in Light mode, else
// 4094; the names page 4150; any other page 0.
[[nodiscard]] int HilfeId(int seite, bool light);

// The access right the sheet needs in database mode, and the database
// action that closing the sheet ends.
inline constexpr int kRecht = 23;
inline constexpr int kDbAktionArt = 2;

}  // namespace reportseiten
