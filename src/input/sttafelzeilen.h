#pragma once
// The curriculum view's work on a curriculum without its widgets: the cell
// texts of a line and their parsing back, the kind a typed name gives a new
// line, the assigned classes, assigning and removing classes, deleting,
// pasting, reordering and re-kinding lines. Every change is checked, queued
// for the database and marks the document modified.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/sttfach.h"

class CKla;
class CStTafel;

// The five fixed text columns of a line (the marker column has none).
struct CSttZeilenTexte {
    std::string name;
    std::string wochenstunden;  // "min,max", half hours as ".5"
    std::string doppelstunden;  // "min,max"
    std::string bloecke;        // sizes separated by ","
    std::string estat;          // "L/x (n)" of the statistics values
};

// The grid columns.
inline constexpr int kSttSpalteMarke = 0;
inline constexpr int kSttSpalteName = 1;
inline constexpr int kSttSpalteWst = 2;
inline constexpr int kSttSpalteDopp = 3;
inline constexpr int kSttSpalteBlock = 4;
inline constexpr int kSttSpalteEStat = 5;
inline constexpr int kSttFesteSpalten = 6;

// Message texts.
inline constexpr int kSttBlockZwei = 61667;      // "Eine Blockung = 2 muss als Doppelstunde ..."
inline constexpr int kSttPufferLeer = 61055;     // "Es wurden keine Einträge ... kopiert."
inline constexpr int kSttUeberschreiben = 61050;  // "Wollen Sie die Einträge ... überschreiben?"

// The statistics values of a line, its E-Stat data: the E-Stat row number
// (0 none, negative: the provisional number the export gave it), the
// Lehrbereich id (shown as 'L'), the catalogue id (the base-curriculum
// lesson category of a 'B' line, the base-curriculum subject of an 'F'
// line, the lesson category of an 'S' line) and the lesson form id of an
// 'S' line. The statistics letter is the E-Stat kind ('B', 'F', 'S' or 0).
inline constexpr int kSttEStatWert = 0;
inline constexpr int kSttEStatL = 1;
inline constexpr int kSttEStatNummer = 2;
inline constexpr int kSttEStatViert = 3;

[[nodiscard]] CSttZeilenTexte SttZeileTexte(const CSttFach& zeile);
// Name, weekly hours, double periods and (when not empty) block sizes into
// the line; a blank range sets the not-given bits and stores the defaults.
void SttTexteInZeile(const CSttZeilenTexte& texte, CSttFach& zeile);

// The kind of a line of that name: 'F' a subject's short name, 'G' a
// subject group's name, 'W' a pattern with '*' or '?', 0 none of these.
[[nodiscard]] char SttZeilenArt(std::string_view name);
// A typed block text is refused when it is exactly "2" (message 61667).
bool SttBlockPruefen(std::string_view text);

// The classes of the class list, not deleted, whose curriculum it is.
[[nodiscard]] std::vector<CKla*> SttKlassen(const CStTafel& tafel);
// Every class of the list gets the curriculum; classes that change are
// queued. Returns the number changed (0 when the right is refused).
int SttKlassenZuordnen(CStTafel& tafel, const std::vector<CKla*>& klassen);
// The classes lose their curriculum; returns the number changed.
int SttKlassenEntfernen(const std::vector<CKla*>& klassen);

// A new line at the end (or at `position`) of that name and the kind its
// name gives ('F' when none). Queued as new.
CSttFach& SttZeileAnfuegen(CStTafel& tafel, std::string_view name, int position = -1);
// The texts stored into line `index` and queued as changed; false when
// refused or out of range.
bool SttZeileAendern(CStTafel& tafel, int index, const CSttZeilenTexte& texte);
// Deletes the lines of the indices (each queued as removed); returns the
// number deleted (0 when refused).
int SttZeilenLoeschen(CStTafel& tafel, const std::vector<int>& indizes);
// Marks the document modified after a line's values of the curriculum were
// set in place.
void SttGeaendert(CStTafel& tafel);
// Clears the statistics values (not the 'L' flag) of the lines.
int SttEStatLeeren(CStTafel& tafel, const std::vector<int>& indizes);
// Replaces the lines by copies of the buffer: an empty buffer shows 61055,
// a curriculum with lines asks 61050 first. True when pasted.
bool SttEinfuegen(CStTafel& tafel, const std::vector<CSttFach>& puffer);
// The lines take the order of the grid rows: `reihenfolge[r]` is the index
// the line of row r had. False when refused or not a permutation.
bool SttZeilenOrdnen(CStTafel& tafel, const std::vector<int>& reihenfolge);
// Moves line `von` in front of the line at `vor` (the end for the count).
bool SttZeileVerschieben(CStTafel& tafel, int von, int vor);
// 'F' or 'G' for the line when its name is such a name; false when refused
// (the line keeps its kind). `geaendert` tells whether the kind changed.
bool SttZeilenArtSetzen(CStTafel& tafel, int index, char art, bool& geaendert);
