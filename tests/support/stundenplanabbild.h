#pragma once
// The current school's timetable as a value: per lesson its placed periods
// in slot order, each with its rooms' names ("-" for a room row without a
// room). Two schools, two runs or a run and its copy compare with it.

#include <string>
#include <utility>
#include <vector>

namespace stundenplan {

using Stunde = std::pair<int, std::vector<std::string>>;
using Abbild = std::vector<std::vector<Stunde>>;

Abbild AbbildDerSchule();

}  // namespace stundenplan
