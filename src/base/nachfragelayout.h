#pragma once
// The layout of the question dialog's text and buttons, in the units of the
// dialog's font measure (pixels in the interface).

#include <functional>
#include <string_view>

struct SNachfrageTextMass {
    int zeilen = 1;
    int breite = 0;  // the widest line, at most kNachfrageTextBreite
};

// Lines of text may grow up to this width.
inline constexpr int kNachfrageTextBreite = 500;
inline constexpr int kNachfrageKnopfBreite = 75;
inline constexpr int kNachfrageKnopfHoehe = 24;

// Wraps the words (split at blanks and line feeds) into lines narrower than
// 501 units; a line feed ends a line, so two in a row give an empty line.
// `wortBreite` measures one word, `blank` is the width of one blank.
SNachfrageTextMass TextLineCount(std::string_view text, const std::function<int(std::string_view)>& wortBreite,
                                 int blank);

// Left edge of button k (from 0) of n buttons spread over a window of the
// width: equal gaps before, between and after them.
int NachfrageKnopfX(int fensterBreite, int anzahl, int k);
