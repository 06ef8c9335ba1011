#pragma once
// The records of the shell's own commands: file, edit, windows, help, the
// toolbars, the data upkeep and the shell's planning and period items. Their
// numbers stand in base/standardbefehle.h (the windows of every folder name
// print, preview and the edit commands), those of the data upkeep and the
// room optimisation in app/datenpflege.h and app/raumoptbefehl.h. CAppModul
// hands the records over; the shell's ui module and the main window register
// the handlers.

#include <span>

struct SBefehl;

[[nodiscard]] std::span<const SBefehl> ShellBefehle();
