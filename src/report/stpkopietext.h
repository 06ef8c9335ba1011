#pragma once
// The text that goes to the clipboard with the picture of a drawn timetable:
// the window title and a line break; then, when the timetable has text
// groups (legends), a blank line and for each group its text followed by
// its items, each item as a tab and its four texts separated by tabs, ended
// by a line break. The group text thus stands in the first column of its
// first item's line.

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct SStpTextGruppe {
    std::string text;
    std::vector<std::array<std::string, 4>> eintraege;
};

[[nodiscard]] std::string StpKopierText(std::string_view titel, const std::vector<SStpTextGruppe>& gruppen);
