#pragma once
// The red arrows a timetable window draws over its grid for the proposed
// moves of a drag (and of substitution planning): from the centre of the
// source slot's cell to the centre of the target slot's cell, for moves
// whose elements include the shown element.

#include "base/geometrie.h"

class CStpLayout;
class CZeichenflaeche;
struct CStpVerschiebung;

// Pulls both ends `um` units towards each other along the line.
void ShortenArrowLine(CPoint& von, CPoint& bis, int um);
// An arrow from `von` to `bis` (logical units), its ends pulled in.
void DrawArrow(CZeichenflaeche& flaeche, CPoint von, CPoint bis);
// The move's arrow when both slots are shown; false when skipped.
bool DrawMoveArrow(const CStpLayout& layout, CZeichenflaeche& flaeche, const CStpVerschiebung& zug);
// The moves of one list that name the shown element.
void DrawMoveArrowList(const CStpLayout& layout, CZeichenflaeche& flaeche, int liste);
// Both lists, for single timetables (layout codes up to 10).
void DrawMoveArrows(const CStpLayout& layout, CZeichenflaeche& flaeche);
