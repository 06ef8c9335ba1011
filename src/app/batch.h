#pragma once
// The command-line batch actions (export, import, HTML, XML). They run
// without a display and without any message box, then end the program.

#include <ostream>

#include "app/kommandozeile.h"

// Runs the batch action of the command line; returns the process exit code.
int RunBatch(const CKommandozeile& kommandozeile, std::ostream& fehlerAusgabe);
