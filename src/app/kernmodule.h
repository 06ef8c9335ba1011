#pragma once
// The modules of the Qt-free folders. The module list orders them by their
// needs (the post-load steps chain planning, timetable, substitution, and the
// shell's CAppModul last); the list's order stands where nothing is needed.
// A run without a window loads these alone; the interface loads its own
// before them (src/app/ui/shellmodule.h).

#include <memory>
#include <vector>

#include "base/modul.h"

[[nodiscard]] std::vector<std::unique_ptr<IModul>> KernModule();
