#pragma once
// The UPIS fields of a lesson as the lesson editors store them.

#include <string_view>

class CUnt;

// Creates the lesson's UPIS record when missing and stores one field:
// 12393 the K, 12395 the T, 12397 the F, 12399 the P, 12401 the A letter (a
// character below blank becomes a blank), 12589 the decree number `text`.
void SetUpisFeld(CUnt& unt, int feldId, char zeichen, std::string_view text);
// The letter of field 12393 ... 12401 as one character (a blank without a
// record), the decree number of 12589 (empty without one).
std::string_view GetUpisFeld(const CUnt& unt, int feldId, char& zeichen);
