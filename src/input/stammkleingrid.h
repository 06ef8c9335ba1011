#pragma once
// The column set-up and row fill of the small master-data kinds (corridors
// 'H', departments 'M', descriptions '=', absence reasons 'W') on a column
// grid: the catalogue's headings and section, the check-box columns of the
// absence reasons, no drop-down lists, and every row written from its
// element with the texts of the value lists.

#include <span>

class CElement;
class CSpaltenGridBasis;

// Sets the grid up for the kind and fills the rows of the first n elements.
void StammKleinAufbauen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n);
// Writes the cells of the rows of the first n elements.
void StammKleinFuellen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n);

// The kinds' own names for the set-ups.
inline void BuildAbteilungen(CSpaltenGridBasis& g, std::span<CElement* const> z, int n) { StammKleinAufbauen(g, 'M', z, n); }
inline void BuildGaenge(CSpaltenGridBasis& g, std::span<CElement* const> z, int n) { StammKleinAufbauen(g, 'H', z, n); }
inline void BuildBeschreibungen(CSpaltenGridBasis& g, std::span<CElement* const> z, int n) { StammKleinAufbauen(g, '=', z, n); }
inline void BuildAbsenzGruende(CSpaltenGridBasis& g, std::span<CElement* const> z, int n) { StammKleinAufbauen(g, 'W', z, n); }
