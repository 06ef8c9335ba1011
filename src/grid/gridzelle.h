#pragma once
// One cell, one row and one column of the grid's store with everything the
// grid can set on them. Unset formatting (colours, alignment, font) falls
// back to the column and then to the grid.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grid/gridcodes.h"
#include "grid/gridwert.h"

// A border line set on a cell side: its width (0 removes it) and colour.
struct CGridLinie {
    int nBreite = 0;
    std::uint32_t nFarbe = 0;
    friend bool operator==(const CGridLinie&, const CGridLinie&) = default;
};

struct CGridZelle {
    std::string strText;
    std::optional<std::uint32_t> hintergrund;
    std::optional<std::uint32_t> vordergrund;
    int nAusrichtung = grid::kStandardAusrichtung;
    CGridBild bild;
    int nBildAusrichtung = 0;
    int nHaken = grid::kKeinHaken;
    int nFlutProzent = 0;
    std::uint32_t nFlutFarbe = 0;
    std::string strSchrift;   // "" is the grid's font
    float fGroesse = 0;       // 0 is the grid's size
    bool bFett = false;
    bool bKursiv = false;
    bool bUnterstrichen = false;
    bool bDurchgestrichen = false;
    bool bStil57 = false;
    int nWert21 = 0;
    CGridWert daten;
    std::optional<CGridLinie> links, oben, rechts, unten;

    // Everything but the text and the cell data back to the start.
    void FormatLeeren();
};

struct CGridZeile {
    std::vector<CGridZelle> zellen;
    int nHoehe = -1;  // twips; -1 is the grid's standard height
    bool bVersteckt = false;
    bool bAusgewaehlt = false;  // list-box selection
    bool bVerbinden = false;    // equal neighbouring cells of the row merge
    bool bGruppe = false;       // a group row of an outline grid
    int nGliederung = 0;        // the outline state of a group row (0 expanded, 2 collapsed)
    mutable bool bEingeklappt = false;  // under a collapsed group row (worked out by the grid)
    CGridWert daten;
};

struct CGridSpalte {
    int nBreite = -1;  // twips; -1 is the grid's standard width
    bool bVersteckt = false;
    bool bVerbinden = false;    // equal cells of the column merge vertically
    int nAusrichtung = grid::kStandardAusrichtung;
    int nFestAusrichtung = grid::kStandardAusrichtung;  // of the fixed cells
    int nTyp = grid::kTypStandard;
    int nWert138 = 0;
    std::string strAuswahl;  // the combo list: items joined by "|", "..." a button
    std::string strSchluessel;
    CGridWert daten;
};
