#pragma once
// The message box over numbered texts. Every message the user sees in a
// plain box goes through ShowMeldung: the code names message numbers, the
// texts come from the text table. Showing is delegated to a sink, so that
// the interface shows a real box, batch runs stay silent and tests record.

#include <atomic>
#include <string>
#include <string_view>

#include "base/winstil.h"

// One box as it is to be shown.
struct MeldungBox {
    std::string text;
    std::string caption;
    unsigned style = MB_OK;
    bool ownedByMainFrame = false;  // false before the main window exists
};

class IMeldungSink {
public:
    virtual ~IMeldungSink() = default;
    // Shows the box modally and returns the pressed button (0 on failure).
    virtual int Show(const MeldungBox& box) = 0;
};

// The sink in use; null means no box can be shown (ShowMeldung returns 0).
IMeldungSink* GetMeldungSink();
void SetMeldungSink(IMeldungSink* sink);

// 1 exactly while a box of ShowMeldung is open. Views skip their activation
// work while it is set.
extern std::atomic<int> g_bMeldungOffen;

// The text of a message number: all lines of a positive number joined by
// "\n", the one line a negative number -(n*100+line) names, "" for 0.
std::string MeldungText(int nr);

// Joins the texts of up to three numbers and two literal strings, shows them
// and returns the button (0 in batch runs).
int ShowMeldung(int nr, std::string_view text1 = {}, int nr1 = 0, std::string_view text2 = {},
                int nr2 = 0, unsigned style = MB_OK);
int ShowMeldungText(std::string_view text, unsigned style = MB_OK);
int ShowMeldungKurz(int nr, unsigned style = MB_OK);
