#pragma once
// The title above a single timetable: the texts of its fields.

#include <string>
#include <string_view>

// The longest common beginning of two texts (empty when they differ in the
// first character).
std::string CommonPrefix(std::string_view erster, std::string_view zweiter);
