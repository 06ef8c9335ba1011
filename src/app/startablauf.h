#pragma once
// The start of a batch run: the application shell's start-up without a
// window and without a message loop. The data file named on the command
// line opens through the main template while the document's questions get
// the fixed answers of CBatchUmgebung, the batch action runs on it, and the
// program ends with the action's exit code. Every failure is one line on
// the error stream.

#include <ostream>

class CAnwendung;

// Runs start-up and exit of a command line that holds a batch action;
// returns the process exit code.
int BatchStarten(CAnwendung& anwendung, std::ostream& fehler);
