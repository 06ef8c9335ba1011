#pragma once
// The name of a timetable period (index from 0) as the model's messages show
// it. The period manager lives in a higher layer and registers its lookup
// here; while none is registered the name is empty.

#include <string>

using PeriodenNameFn = std::string (*)(int periode);
// Registers the lookup (null: none); returns the one registered before.
PeriodenNameFn SetPeriodenNameFn(PeriodenNameFn fn);
std::string PeriodenName(int periode);
