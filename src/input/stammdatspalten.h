#pragma once
// The columns of the all-master-data grid that name elements, and the
// column set-up and row fill of classes, teachers, rooms, subjects and
// students on a column grid: the catalogue's headings and section, the
// stored layout, the check-box columns, the drop-down lists of element
// names and every row written from its element by the value lists.

#include <span>

class CElement;
class CSpaltenGridBasis;

// The kind whose short names the editor of a catalogue column completes;
// ' ' for none.
[[nodiscard]] char StammSpaltenArt(char art, int spalte);
// The kind an edited catalogue column looks up (and creates after the
// question) before it stores; ' ' for none.
[[nodiscard]] char StammVerweisArt(char art, int spalte);
// The catalogue column that takes a dropped element of the kind; -1 for none.
[[nodiscard]] int StammAblageSpalte(char art, char abgelegt);

// The kinds the window shows with their own set-up: K, L, R, F, T.
[[nodiscard]] bool StammdatArt(char art);

// Sets the grid up for the kind (K, L, R, F, T and the small kinds H, M,
// =, W) and fills the rows of the first n elements.
void StammArtAufbauen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n);
// Writes every cell of the rows of the first n elements.
void StammArtFuellen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n);
