#pragma once
// The rules of the planning settings dialog: the zoom clamp, the period or
// minute range, the entries of the four "what a cell shows" choices.

#include <string>
#include <vector>

#include "document/fenster_planung.h"

// One entry of a cell-content choice: language text (number, line) and kind letter.
struct CPDlgInhaltEintrag {
    int nText = 0;
    int nZeile = 1;
    char cArt = 0;
};

// The settings the dialog edits.
struct CPDlgEinstellWerte {
    static constexpr int kZoomMin = CFensterPlanung::kZoomMin;
    static constexpr int kZoomMax = CFensterPlanung::kZoomMax;

    int nBreite = 100;   // column width, percent
    int nHoehe = 100;    // row height, percent
    char cKla = 0;       // what a class row's cells show
    char cLe = 0;
    char cRaum = 0;
    char cStud = 0;
    bool bStudAus = false;  // students hidden
    int nVon = 0;        // first and last period (minute); 0 and 0 the whole day
    int nBis = 0;
    int nBits = 0;       // descriptor switch bits
};

// The entries for a row of kind 'K', 'T', 'L' or 'R'.
const std::vector<CPDlgInhaltEintrag>& PDlgInhaltEintraege(char zeilenArt);
// The entry's text.
std::string PDlgInhaltText(const CPDlgInhaltEintrag& eintrag);
// The index of the entry with the kind letter; 0 when none matches.
int PDlgInhaltIndex(char zeilenArt, char art);
// The kind letter of a chosen text: 'F', 'K', 'L', 'R', 'U', else 0.
char PDlgInhaltArt(const std::string& text);

// The range shown when the dialog opens: an empty or inverted one is the
// whole day (ganzVon to ganzBis).
void PDlgBereichOeffnen(int& von, int& bis, int ganzVon, int ganzBis);
// The range stored on OK: put in order; the whole day is stored as 0 and 0.
void PDlgBereichSpeichern(int& von, int& bis, int ganzVon, int ganzBis);
// The percentages clamped to the one zoom range.
int PDlgZoom(int prozent);

// The values of a descriptor as the dialog edits them (in minute mode the
// range is the minute range), and the edited values written back; the
// descriptor's other switch bits stay.
[[nodiscard]] CPDlgEinstellWerte PDlgEinstellWerteAus(const CFensterPlanung& fenster, bool minuten);
void PDlgEinstellWerteNach(const CPDlgEinstellWerte& werte, CFensterPlanung& fenster, bool minuten);
// The last period of a day of the school's time grid (at least 1).
[[nodiscard]] int PDlgPeriodenProTag();
