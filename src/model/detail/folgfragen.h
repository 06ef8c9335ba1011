#pragma once
// The questions the check of simultaneous lessons asks: each distinct
// question is asked once until the list is emptied (at the start of every
// pass over the sequences); a batch run asks nothing.

#include <string>

namespace folgfragen {

// Shows message `nr` with the text unless the same question was asked since
// the list was last emptied; the answer, 1 when nothing was shown.
int AskFor(int nr, const std::string& text);
void Leeren();

}  // namespace folgfragen
