#pragma once
// The modules the interface loads before the core modules (src/app/kernmodule.h),
// ordered by their needs and otherwise in this list's order; a run without a
// window loads none of them. The main window's own modules load with it
// (app/ui/hauptfenstermodul.h, app/ui/anwendungmodule.h).

#include <memory>
#include <vector>

#include "base/modul.h"

[[nodiscard]] std::vector<std::unique_ptr<IModul>> ShellModule();
