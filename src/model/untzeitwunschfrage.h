#pragma once
// The placement question: before a lesson is placed by hand at a slot that
// the lesson or one of its elements must not use, the user is asked whether
// to place it anyway. The planning window that asks stays above the
// planning views while the box is shown.

#include <string_view>

// A window of the interface that is brought back to the top of the window
// order (topmost, without moving, sizing or activating it).
class IPlanFenster {
public:
    virtual ~IPlanFenster() = default;
    virtual void NachObenHolen() = 0;
};

// Message 0 refuses at once (1). Otherwise shows an empty line, the text,
// " - ", the label of slot `stunde` and the lines of message `meldungNr`
// with OK and Cancel, then brings the window (when given) to the top; 1
// when the user cancelled, else 0.
int UntZeitwunschFrage(int meldungNr, std::string_view text, int stunde, IPlanFenster* fenster);
