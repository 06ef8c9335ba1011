#pragma once
// The timetable window a show request of the Atlantis link uses: the shell
// registers how the first window of a timetable format is found, opened
// and brought to the top (without a registration no window opens).

#include <functional>

class CStp;
class CStpLayout;

// The layout of the format's first window: the window is opened when the
// format has none, else its frame is brought to the top. Null when the
// format has no window even then.
using AtlantisStpFenster = std::function<CStpLayout*(CStp& format)>;
void SetAtlantisStpFenster(AtlantisStpFenster fenster);
CStpLayout* AtlantisStpFensterZeigen(CStp& format);
