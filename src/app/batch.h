#pragma once
// The command-line batch actions: export, import, HTML output, XML
// transfer and the check of the timetable (its counts on the output
// stream). They run during start-up, after the data file named on the
// command line was opened, without a display and without a message loop,
// and end the program. Every message box is silent then (the batch flag of
// CHApp); the document's own questions are answered as CBatchUmgebung
// says. Failures go to the error stream as one line each and end the run
// with a non-zero exit code.

#include <optional>
#include <ostream>
#include <string>

#include "app/batchaktionen.h"
#include "app/kommandozeile.h"

// Exit codes of a batch run.
inline constexpr int kBatchErledigt = 0;
inline constexpr int kBatchDateiFehlt = 1;      // the data file named could not be opened (as start-up ends then)
inline constexpr int kBatchNichtsZuTun = 2;     // no interface number, no data file to import into
inline constexpr int kBatchNichtVorhanden = 3;  // the action's subsystem is not in this build
inline constexpr int kBatchFehler = 4;          // a file could not be read, written or saved

// Runs the batch action of the options on the current document (the one
// start-up opened; none when no file was named). The "date" option first
// makes the period that holds the day the active one (also when no action
// follows); then the action runs; an import that read everything saves
// the document. After an action the current document is closed; its owner
// deletes it. Returns none when the options hold no batch action (start-up
// goes on), else the exit code.
std::optional<int> RunBatchAction(const CStartOptionen& optionen, IBatchAktionen& aktionen, std::ostream& fehler,
                                  std::ostream& aus);
// The same with the standard output.
std::optional<int> RunBatchAction(const CStartOptionen& optionen, IBatchAktionen& aktionen, std::ostream& fehler);

// The whole batch run of a command line that holds a batch action: opens
// the data file it names as the current document (with CBatchUmgebung
// installed meanwhile), runs the action with StandardBatchAktionen() and
// deletes the document. Returns the exit code; kBatchDateiFehlt when the
// named file could not be opened.
int RunBatch(const CKommandozeile& kommandozeile, std::ostream& fehler);

// The error line's text when the data file named cannot be opened.
std::string BatchDateiFehltText(const std::string& pfad);
