#pragma once
// A rectangle as the settings text "left,top,right,bottom" and back.

#include <string>
#include <string_view>

#include "base/geometrie.h"

// "%d,%d,%d,%d" of left, top, right and bottom.
std::string RectText(const CRect& rect);
// Reads up to four comma-separated integers into left, top, right and
// bottom; a missing or empty field leaves its value as it was, so an empty
// text changes nothing.
void RectFromText(std::string_view text, CRect& rect);
