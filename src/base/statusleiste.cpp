#include "base/statusleiste.h"

#include <algorithm>

void StartProgress(CStatusLeiste* leiste, int maximum, int textNr)
{
    if (leiste != nullptr) leiste->StartProgress(maximum, textNr);
}

void StepProgress(CStatusLeiste* leiste, int position, std::string_view detail)
{
    if (leiste != nullptr) leiste->StepProgress(position, detail);
}

void HideProgress(CStatusLeiste* leiste)
{
    if (leiste != nullptr) leiste->HideProgress();
}

void ShowAlert(CStatusLeiste* leiste, std::string_view text, int flags)
{
    if (leiste != nullptr) leiste->ShowAlert(text, flags);
}

int StatusZwanzigstel(int position, int maximum)
{
    if (maximum < 1) return 0;
    const long long schritt = static_cast<long long>(position) * 20 / maximum;
    return static_cast<int>(std::clamp<long long>(schritt, 0, 20));
}

std::string AlarmText(std::string_view text)
{
    std::string alarm = "!!!!!!      ";
    alarm += text;
    alarm += "     !!!!!!";
    return alarm;
}
