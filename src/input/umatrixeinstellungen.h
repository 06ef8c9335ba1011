#pragma once
// The lesson matrix's options in its named settings of the views settings
// (section "UMATRIX"): the twenty option keys of the current setting (the
// key followed directly by the setting's name) and the print values, pane
// heights, window rectangle and fonts that the settings store keeps for
// every grid view. The options live in the window's descriptor, the
// school's matrix options and the teacher proposal's options.

#include <string_view>

class CGridEinstellungen;
struct CRect;

inline constexpr std::string_view kUMatrixAbschnitt = "UMATRIX";
inline constexpr std::string_view kUMatrixLayoutAbschnitt = "UNTMATRIX";
inline constexpr int kUMatrixOptionenAnzahl = 20;

// The key of option i (0 .. 19) in the table's order: SEL_ZEILE ... FILTER_EMPTY.
[[nodiscard]] std::string_view UMatrixOptionSchluessel(int i);

// The print values into the store, the twenty keys into the views
// settings, then slanted print, repeated columns, restrict to page, the
// descriptor's pane heights, the frame's rectangle and the two fonts into
// the store (the store's own save operations write those).
void UMatrixOptionenSpeichern(CGridEinstellungen& speicher, const CRect* fenster);
// The reverse for the print values and the twenty keys (missing keys give
// the defaults); a kind "." gives all three default kinds; the sum modes
// set the header counts.
void UMatrixOptionenLaden(const CGridEinstellungen& speicher);
// Removes the twenty keys of the current setting.
void UMatrixOptionenLoeschen(const CGridEinstellungen& speicher);
