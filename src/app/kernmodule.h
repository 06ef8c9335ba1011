#pragma once
// The modules of the Qt-free folders in the order they register: a module
// comes after those whose services it uses or wraps (the post-load steps
// chain planning, timetable, substitution, and the shell last). A run
// without a window loads these alone; the interface loads its own before
// them (src/app/ui/shellmodule.h).

#include <memory>
#include <vector>

#include "base/modul.h"

[[nodiscard]] std::vector<std::unique_ptr<IModul>> KernModule();
