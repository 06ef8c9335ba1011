#pragma once
// The main window's status bar as the lower folders see it: a progress
// display over the whole bar and short messages in its first pane, with an
// alarm form for warnings. The interface's status bar implements it; the
// free functions do nothing for a null bar.

#include <string>
#include <string_view>

class CStatusLeiste {
public:
    virtual ~CStatusLeiste() = default;
    // Title := line 1 of the text number; the bar runs from 0 to the maximum.
    virtual void StartProgress(int maximum, int textNr) = 0;
    // The same with the title given as text.
    virtual void StartProgressText(int maximum, std::string_view titel) = 0;
    // Moves the bar in twentieths of the maximum only; a new detail text is
    // shown after the title and " - ".
    virtual void StepProgress(int position, std::string_view detail) = 0;
    virtual void HideProgress() = 0;
    virtual void SetProgressText(std::string_view text) = 0;
    // Flag bit 0: alarm (framed by exclamation marks, raised pane, a beep).
    virtual void ShowAlert(std::string_view text, int flags) = 0;
    virtual void SetPaneTextId(int textNr, int zeile, int flags) = 0;
};

void StartProgress(CStatusLeiste* leiste, int maximum, int textNr);
void StepProgress(CStatusLeiste* leiste, int position, std::string_view detail = {});
void HideProgress(CStatusLeiste* leiste);
void ShowAlert(CStatusLeiste* leiste, std::string_view text, int flags);

// The twentieth (0..20) a position shows of the maximum; 0 for a maximum
// below 1, and clamped to the range.
int StatusZwanzigstel(int position, int maximum);
// The alarm form of a text: six marks and six blanks before, five blanks
// and six marks after.
std::string AlarmText(std::string_view text);
