#pragma once
// The assignment of external students to a lesson's coupling line, command
// befehl::kExterneSchueler of the lesson windows. The mask frames take the command; the E-Stat
// interface, which lies above them, registers the dialog that does the work.
// Without a registration the command does nothing.

#include <functional>

class CUnt;
class QWidget;

using ExterneSchuelerFn = std::function<void(CUnt* unt, int zeile, QWidget* eigner)>;

// Registers the assignment (empty: none).
void SetExterneSchuelerZuweisung(ExterneSchuelerFn fn);
// Runs the registered assignment for the lesson's line `zeile`.
void ExterneSchuelerZuweisen(CUnt* unt, int zeile, QWidget* eigner);
