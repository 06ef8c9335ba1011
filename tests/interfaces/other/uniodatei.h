#pragma once
// A Clus/Unio exchange file as its partner would write it: the lines with
// the header before them and the check line after them.

#include <string>
#include <vector>

[[nodiscard]] std::string UnioDatei(const std::vector<std::string>& zeilen, const std::string& zeit = "01/02/2026 10:11:12");
