#pragma once
// Walking and building UTF-8 texts one character at a time, for the text
// helpers that work on characters rather than bytes.

#include <cstddef>
#include <string>
#include <string_view>

// The character at pos, and pos moved behind it. A byte that does not start
// a valid sequence is returned as itself (one byte consumed).
char32_t NextUtf8Zeichen(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of c; nothing for a value that is no character.
void AppendUtf8(std::string& text, char32_t c);

// The number of characters of the text (each invalid byte counts as one).
std::size_t Utf8Zeichenzahl(std::string_view text);

// The first `anzahl` characters of the text; never a split sequence.
std::string_view Utf8Anfang(std::string_view text, std::size_t anzahl);
