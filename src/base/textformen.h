#pragma once
// Stored text forms of page layouts, fonts and number lists, as the
// settings stores and data-file records keep them. Each reader leaves its
// target unchanged for an empty text.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/zahlenmenge.h"

class CSeitenLayout;
class CSchrift;

// "%d;%d;%d;%d;%d;%d": landscape and the extra flag as 0 or 1, then the
// left, top, right and bottom margins.
std::string PageLayoutText(const CSeitenLayout& layout);
// A flag counts as set when its field is 1.
void PageLayoutFromText(std::string_view text, CSeitenLayout& layout);

// "%d;%d;%d;%s" of size, weight, charset and face, then ";" and the style
// letters when there are any.
std::string SchriftText(const CSchrift& schrift);
void SchriftFromText(std::string_view text, CSchrift& schrift);

// The values (each plus the offset) sorted, runs of consecutive values as
// "a-b", the rest separated by ",": 1, 2, 3, 4, 7 give "1-4,7".
std::string NumberListText(const WordArray& werte, int offset = 0);
// Adds the values of such a text (a piece "a-b" gives every value between
// the smaller and the larger), each plus the offset; then sorts and removes
// duplicates.
void NumberListFromText(std::string_view text, WordArray& werte, int offset = 0);

// Number pairs "first/second" joined by "~"; a pair whose first number is
// not above 0 is left out.
std::string NumberPairListText(const std::vector<std::pair<int, int>>& paare);
// The pairs of such a text (none for an empty one); a missing second number
// is 100.
std::vector<std::pair<int, int>> NumberPairListFromText(std::string_view text);
