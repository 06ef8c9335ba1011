#pragma once
// The codes the program passes to its grids and reads back: alignments,
// column types, check states, fill styles, selection and merge modes, sort
// codes, heading-click behaviour, clear codes, the cell settings of range
// formatting, and the numbers of the grid's events.

#include <cstdint>

namespace grid {

// Alignment of a column or cell.
inline constexpr int kLinks = 1;    // left, vertically centred
inline constexpr int kMitte = 4;    // centred
inline constexpr int kRechts = 7;   // right, vertically centred
inline constexpr int kStandardAusrichtung = -1;  // no own alignment: the column's

// Column data types.
inline constexpr int kTypStandard = 0;
inline constexpr int kTypDatum = 7;
inline constexpr int kTypText = 8;
inline constexpr int kTypBool = 11;  // the column shows check boxes

// Check states (cell setting 5).
inline constexpr int kKeinHaken = 0;
inline constexpr int kHakenGesetzt = 1;
inline constexpr int kHakenLeer = 2;

// Fill style: where current-cell formatting goes.
inline constexpr int kFuellenZelle = 0;
inline constexpr int kFuellenBereich = 1;

// Selection modes.
inline constexpr int kAuswahlFrei = 0;
inline constexpr int kAuswahlZeilen = 1;
inline constexpr int kAuswahlListe = 3;  // several rows selected independently

// Merge modes.
inline constexpr int kVerbindenNie = 0;
inline constexpr int kVerbindenFrei = 1;
inline constexpr int kVerbindenFest = 5;      // only fixed cells merge
inline constexpr int kVerbindenUeberlauf = 6; // outline grids: text spills, nothing merges

// Sort codes.
inline constexpr int kSortKeine = 0;
inline constexpr int kSortAuf = 1;               // numbers as numbers, texts ignoring case
inline constexpr int kSortAb = 2;
inline constexpr int kSortZahlAuf = 3;
inline constexpr int kSortZahlAb = 4;
inline constexpr int kSortTextOhneFallAuf = 5;
inline constexpr int kSortTextOhneFallAb = 6;
inline constexpr int kSortTextAuf = 7;
inline constexpr int kSortTextAb = 8;
inline constexpr int kSortEigen = 9;            // through the grid's own compare, ascending
inline constexpr int kSortSpalte = 10;           // the column's own order: ascending here

// Heading-click behaviour (explorer bar) bits.
inline constexpr int kKopfSortieren = 0x01;
inline constexpr int kKopfSpaltenZiehen = 0x02;
inline constexpr int kKopfSortMarke = 0x04;
inline constexpr int kKopfZeilenZiehen = 0x1000;

// Scroll bars.
inline constexpr int kKeineBalken = 0;
inline constexpr int kBalkenWaagrecht = 1;
inline constexpr int kBalkenSenkrecht = 2;
inline constexpr int kBalkenBeide = 3;

// Clear: where and what.
inline constexpr int kLoeschenAlles = 0;        // where: the whole grid; what: text and formatting
inline constexpr int kLoeschenBeweglich = 1;    // where: the scrollable cells; what: texts only
inline constexpr int kLoeschenAuswahl = 2;      // where: the selected block; what: formatting only
inline constexpr int kLoeschenDaten = 3;        // what: cell data only

// Twips per inch: widths, heights and positions of a grid are in twips.
inline constexpr int kTwipsProZoll = 1440;

// Colours are 0x00BBGGRR.
constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}
inline constexpr std::uint32_t kGitterGrau = 0xC0C0C0;
inline constexpr std::uint32_t kWeiss = 0xFFFFFF;
inline constexpr std::uint32_t kSchwarz = 0x000000;
inline constexpr std::uint32_t kKnopfFlaeche = 0xF0F0F0;  // the system button-face colour

// Cell settings of range formatting (SetCell/GetCell).
enum class Zelle : int {
    Text = 0,
    Ausrichtung = 2,
    Bild = 3,
    BildAusrichtung = 4,
    Haken = 5,
    Hintergrund = 6,
    Vordergrund = 7,
    FlutProzent = 8,
    FlutFarbe = 9,
    SchriftName = 11,
    SchriftGroesse = 12,
    Fett = 13,
    Kursiv = 14,
    Unterstrichen = 15,
    Durchgestrichen = 16,
    Daten = 20,
    Wert21 = 21,
};

// Mouse buttons and shift states of the events.
inline constexpr short kTasteLinks = 1;
inline constexpr short kTasteRechts = 2;
inline constexpr short kTasteMitte = 4;
inline constexpr short kUmschalt = 1;
inline constexpr short kStrg = 2;
inline constexpr short kAlt = 4;

// Virtual-key codes the handlers of the grid's key events test.
inline constexpr short kTasteEnter = 13;
inline constexpr short kTasteEscape = 27;
inline constexpr short kTasteEntf = 46;
inline constexpr short kTasteC = 67;
inline constexpr short kTasteV = 86;
inline constexpr short kTasteX = 88;

// The numbers of the grid's events.
enum class Ereignis : int {
    VorMausDruck = 5,
    VorZellwechsel = 6,
    NachZellwechsel = 7,
    VorAuswahlwechsel = 8,
    VorSortieren = 13,
    NachSortieren = 14,
    VorSpaltenZug = 15,
    NachSpaltenZug = 16,
    NachGroesse = 18,
    VorBearbeiten = 21,
    BeginnBearbeiten = 22,
    PruefeBearbeitung = 23,
    NachBearbeiten = 24,
    TasteBearbeiten = 27,
    BearbeitungGeaendert = 28,
    ZiehenFertig = 40,
    Abgelegt = 42,
    VorZeilenZug = 44,
    NachZeilenZug = 45,
    Klick = -600,
    Doppelklick = -601,
    TasteRunter = -602,
    TasteHoch = -604,
    MausRunter = -605,
    MausHoch = -607,
};

}  // namespace grid
