#pragma once
// The modules the interface loads before the core modules (src/app/kernmodule.h),
// in the order they register; a run without a window loads none of them.

#include <memory>
#include <vector>

#include "base/modul.h"

[[nodiscard]] std::vector<std::unique_ptr<IModul>> ShellModule();
