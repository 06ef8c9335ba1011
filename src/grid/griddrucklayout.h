#pragma once
// GridDruckLayout: the print layout of a grid - fourteen words that the
// view-settings store keeps per named setting (ten of them), the grid print
// dialogs edit and the grid reports read. Column count and column width
// share the first word.

#include <cstdint>

class CGridEinstellungen;

struct GridDruckLayout {
    std::int16_t nAnzahlSpalten = 0;  // columns per printed block; 9999: as many as fit
    std::int16_t nSpaltenBreite = 0;  // characters per column; 0: as on screen
    int nCharSizeX = 0;               // average character width of the print font
    int nCharSizeY = 0;               // line height of the print font
    int nDruckBreite = 0;             // width of the printable page area
    int bExtendedCell = 0;            // cell texts may wrap
    int bFixeSpalten = 0;             // the fixed columns on every page
    int nErsteSpalte = 0;             // the grid range to print
    int nLetzteSpalte = 0;
    int nErsteZeile = 0;
    int nLetzteZeile = 0;
    int bMarker = 0;                  // the view shows its narrow marker column
    int nBeschriftung = 0;            // captions: 0 horizontal, 1 slanted, 2 vertical
    int bBeschriftungJedeSeite = 0;   // the first caption column on every page
    int bAufSeitenbreite = 0;         // restricted to the page width

    friend bool operator==(const GridDruckLayout&, const GridDruckLayout&) = default;
};

// The ten persistent values between the store and a layout.
void DruckLayoutAusSpeicher(const CGridEinstellungen& speicher, GridDruckLayout& layout);
void DruckLayoutInSpeicher(const GridDruckLayout& layout, CGridEinstellungen& speicher);

// The number of columns of `spaltenBreite` characters (the default width
// when 0) that fit the print width: breite / ((w + 3) * zeichenBreite) - 1.
// A font that measured no character width fits no column: 0.
[[nodiscard]] int GridDruckMaxSpalten(int druckBreite, int zeichenBreite, int spaltenBreite, int standardBreite);

// What the grid views do with a confirmed layout: a column count below
// `mindestens` becomes 10, a negative column width 0.
void DruckLayoutBereinigen(GridDruckLayout& layout, int mindestens);
