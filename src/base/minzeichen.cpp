#include "base/minzeichen.h"

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"

bool DDV_MinChars(bool speichern, std::string_view text, int minimum)
{
    if (!speichern) return true;
    // Characters, not bytes: continuation bytes of UTF-8 do not count.
    int zeichen = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zeichen;
    }
    if (zeichen >= minimum) return true;
    std::string meldung = LinguaText(40047, 1);
    if (const std::size_t stelle = meldung.find("%d"); stelle != std::string::npos) {
        meldung.replace(stelle, 2, std::to_string(minimum));
    }
    ShowMeldungText(meldung, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
