#include "base/rechtecktext.h"

#include <array>
#include <charconv>

#include "base/textformat.h"

std::string RectText(const CRect& rect)
{
    return FormatText("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
}

void RectFromText(std::string_view text, CRect& rect)
{
    const std::array<int*, 4> felder{&rect.left, &rect.top, &rect.right, &rect.bottom};
    for (int* feld : felder) {
        if (text.empty()) return;
        const std::size_t komma = text.find(',');
        std::string_view teil = text.substr(0, komma);
        while (!teil.empty() && teil.front() == ' ') teil.remove_prefix(1);
        if (!teil.empty() && teil.front() == '+') teil.remove_prefix(1);
        int wert = 0;
        const auto [ptr, ec] = std::from_chars(teil.data(), teil.data() + teil.size(), wert);
        if (ec == std::errc() && ptr != teil.data()) *feld = wert;
        text = komma == std::string_view::npos ? std::string_view() : text.substr(komma + 1);
    }
}
