#include "model/wochentagtext.h"

#include "base/texttabelle.h"
#include "base/wochentag.h"

namespace {
constexpr int kMontagText = 6001;
}

std::string WochentagText(int w, int form)
{
    if (w < 0 || w > 7) return {};
    // The grid's first weekday is the school's weekday offset: with offset 1
    // weekday 1 is Monday, with offset 7 it is Sunday.
    const int index = (((w - 1 + GetWochentagOffset() - 1) % 7) + 7) % 7;
    std::string text = LinguaText(kMontagText + index, 1);
    if (form == 1) return text.substr(0, 2);
    if (form == 2) return text.size() > 3 ? text.substr(3) : std::string();
    return text;
}
