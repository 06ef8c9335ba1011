#pragma once
// The drawing of a laid-out timetable onto a drawing surface, as the
// window, the printout and the HTML output call it: grid, headings and
// cell fields.

class CStpDis;
class CStpLayout;
class CZeichenflaeche;

// Draws the layout of the view onto the surface (origin at the grid's top
// left corner, 0.01 inch, y upwards).
void StpDisZeichnen(CStpDis& dis, CStpLayout& layout, CZeichenflaeche& flaeche);
