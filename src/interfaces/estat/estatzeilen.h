#pragma once
// The line form of the E-Stat data folder's files and of the groups'
// archive: code page 1252 on disk, UTF-8 in memory, lines ended by CR LF
// (a bare LF is read as well).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace estatzeilen {

// The lines of the text (without their ends).
[[nodiscard]] std::vector<std::string> Zeilen(std::string_view text);
// The lines of the file as UTF-8; none when it cannot be read.
[[nodiscard]] std::optional<std::vector<std::string>> Lesen(const std::filesystem::path& datei);
// UTF-8 text in code page 1252.
[[nodiscard]] std::string NachCodepage(std::string_view text);
// A text as one field of a line: tabs and line ends become blanks, so that
// no text can split a field or start a line of its own.
[[nodiscard]] std::string FeldText(std::string_view text);
// Field n (from 1) of a tab-separated line; empty when missing.
[[nodiscard]] std::string Feld(std::string_view zeile, int n);

inline constexpr std::string_view kZeilenEnde = "\r\n";

}  // namespace estatzeilen
