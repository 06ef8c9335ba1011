#pragma once
// Record lines for the reader tests: texts placed at fixed columns of a
// blank line that starts with the record's tag.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace satzzeile {

// The tag at column 0, each text at its column, blanks between.
inline std::string Spalten(std::string_view tag, std::initializer_list<std::pair<int, std::string_view>> texte)
{
    std::string zeile(tag);
    for (const auto& [spalte, text] : texte) {
        const std::size_t ende = static_cast<std::size_t>(spalte) + text.size();
        if (zeile.size() < ende) zeile.resize(ende, ' ');
        zeile.replace(static_cast<std::size_t>(spalte), text.size(), text);
    }
    return zeile;
}

}  // namespace satzzeile
