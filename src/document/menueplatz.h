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

// Where an interface command stands in the country part of the Import/Export
// popup (app/imexmenue.h): its country (an index into the country table),
// its order among the part's items (0: not there), whether it goes into its
// country's submenu when the popup groups by country, whether Light mode
// offers it, and whether a separator stands before it.
struct SImExPlatz {
    unsigned char land = 0;
    int rang = 0;
    bool unter = false;
    bool light = false;
    bool trennerDavor = false;
};

constexpr SImExPlatz ImEx(int land, int rang, bool unter, bool light, bool trennerDavor = false)
{
    return {static_cast<unsigned char>(land), rang, unter, light, trennerDavor};
}
