#pragma once
// The outline of a rectangle drawn with the painter's current pen.

class QPainter;

// Four lines from the top-left corner clockwise back to it.
void DrawFrame(int left, int top, int right, int bottom, QPainter& dc);
