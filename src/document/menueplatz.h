#pragma once
// Where a command stands in the two main menus: the menu, the popup of its
// skeleton and the rank among that popup's entries. The skeleton (popups,
// separators, dynamic ranges, recent files) lives in app/; each command's
// record names its places, and the menu puts both together by rank.

namespace menue {

inline constexpr int kVoll = 129;
inline constexpr int kLight = 137;

// The popups a command can stand in; the Light menu's popups take the names
// of the full menu's popups they correspond to.
enum class Popup : unsigned char {
    Keins,
    Datei,
    Hilfsfunktionen,
    ImExport,
    DifExport,
    DifImport,
    Upis,
    Bearbeiten,
    Stammdaten,
    Unterricht,
    Planung,
    Stundenplan,
    Berichte,
    Einstellungen,
    Module,
    Vertretung,
    Perioden,
    Studenten,
    Kursplanung,
    Abteilungen,
    Datenbank,
    Fenster,
    Hilfe,
};

}  // namespace menue

struct SMenuePlatz {
    int menue = 0;  // menue::kVoll or menue::kLight; 0: no place
    menue::Popup popup = menue::Popup::Keins;
    int rang = 0;   // order among the popup's entries, skeleton ones included
};

constexpr SMenuePlatz Im(int menueId, menue::Popup popup, int rang) { return {menueId, popup, rang}; }
