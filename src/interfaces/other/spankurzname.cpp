#include "interfaces/other/spankurzname.h"

#include <algorithm>

namespace {

// The length of the UTF-8 sequence that begins with the byte.
std::size_t SpanKurzSequenz(unsigned char c)
{
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

bool SpanKurzPosition(int flags, int position)
{
    using namespace kuerzel;
    if ((flags & (kWortAnfang1 | kWortAnfang2 | kWortAnfang3)) == 0) return true;
    return ((flags & kWortAnfang1) != 0 && position <= 1) || ((flags & kWortAnfang2) != 0 && position <= 2) ||
           ((flags & kWortAnfang3) != 0 && position <= 3);
}

}  // namespace

std::string MakeKuerzel(std::string_view text, int flags)
{
    using namespace kuerzel;
    std::string ergebnis;
    int position = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t laenge = std::min(SpanKurzSequenz(static_cast<unsigned char>(c)), text.size() - i);
        const std::string_view zeichen = text.substr(i, laenge);
        i += laenge;
        if (c == ' ' || c == '(' || c == ')') {
            position = 0;
            continue;
        }
        ++position;
        bool behalten = false;
        if (c >= 'A' && c <= 'Z') {
            behalten = (flags & kGrossbuchstaben) != 0 || SpanKurzPosition(flags, position);
        } else if (c >= '0' && c <= '9') {
            behalten = (flags & kZiffern) != 0 || SpanKurzPosition(flags, position);
        } else if (c == '*' || c == '-' || c == '/') {
            const int erlaubt = c == '*' ? kStern : c == '-' ? kStrich : kSchraegstrich;
            behalten = (flags & erlaubt) != 0 && SpanKurzPosition(flags, position);
        } else {
            behalten = SpanKurzPosition(flags, position);
        }
        if (behalten) ergebnis += zeichen;
    }
    return ergebnis;
}

std::string RightOfLast(std::string_view text, char zeichen)
{
    const std::size_t pos = text.rfind(zeichen);
    if (pos == std::string_view::npos || pos == 0) return {};
    return std::string(text.substr(pos + 1));
}

std::string CKurznamenZaehler::MakeUnique(const std::string& name)
{
    if (name.empty()) return {};
    const int anzahl = ++m_Zaehler[name];
    return anzahl == 1 ? name : name + std::to_string(anzahl - 1);
}
