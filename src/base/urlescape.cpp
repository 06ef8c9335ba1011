#include "base/urlescape.h"

#include <cstdint>

#include "base/pruefstring.h"

std::string UrlEscape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char zeichen : text) {
        const auto byte = static_cast<std::uint8_t>(zeichen);
        if (byte < 33 || byte > 122 || UrlEscapeChars.find(zeichen) != std::string_view::npos) {
            escaped += '%';
            escaped += HexPair(byte);
        } else {
            escaped += zeichen;
        }
    }
    return escaped;
}
