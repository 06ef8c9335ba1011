#pragma once
// Numbered texts used as printf formats ("Die Datei %s wird geladen...").
// A language file may replace a text; a replaced text is only used as a
// format when its conversions are the same as those of the built-in text,
// else the built-in text is used. So no outside text decides which
// arguments printf reads.

#include <string>
#include <string_view>

#include "base/textformat.h"

// True when both formats have the same conversions in the same order (the
// same argument kinds; flags, width and precision digits may differ) and
// neither holds "%n" or a conversion printf does not know.
bool GleicheUmwandlungen(std::string_view format, std::string_view vorlage);

// The format of text `nr`, line `zeile`: the text in use, or the built-in
// text when their conversions differ.
std::string LinguaFormat(int nr, int zeile = 1);

// Text `nr`, line `zeile` filled with the arguments through LinguaFormat.
template <typename... Args>
std::string FormatLinguaText(int nr, int zeile, Args... args)
{
    static_assert(sizeof...(Args) > 0, "a text without arguments is LinguaText");
    return FormatText(LinguaFormat(nr, zeile).c_str(), args...);
}
