#pragma once
// Files of an exchange folder found without regard to the case of their
// names, as the other schools' and programs' files are named on Windows
// ("71904011.FMD" is also "71904011.fmd"). A name pattern may hold "?" for
// any one character and "*" for any run of characters.

#include <filesystem>
#include <string_view>
#include <vector>

// The file of the folder (the working folder when empty) whose name is
// `name` without regard to case; an exact match comes first. Empty when
// there is none or the folder cannot be read.
std::filesystem::path DateiOhneFall(const std::filesystem::path& ordner, std::string_view name);

// The regular files of the folder whose names match the pattern without
// regard to case, sorted by name; none when the folder cannot be read.
std::vector<std::filesystem::path> DateienOhneFall(const std::filesystem::path& ordner, std::string_view muster);

// The name matches the pattern ("?" one character, "*" any run), letters
// A-Z compared without regard to case.
bool NamePasstOhneFall(std::string_view name, std::string_view muster);
