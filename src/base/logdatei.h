#pragma once
// The log file: a plain trace for support. When logging is on, every
// WriteLogLine appends one line (CR LF) to the file, opened and closed for
// each line, so the last line shows how far the program came. Logging is
// switched once, when the application object is made, by [Settings] of
// "horix.ini" in the config folder:
//   LogMode    <= 0 off; 1 "horix.log" in the working folder; 2 "horix.log"
//              in the config folder; 3 the program file's path with ".log";
//              4 the file named by LogFile; 5 and more on, but no file.
//   LogFile    the file of mode 4, default "horix.log" (a bare name lies in
//              the working folder)
//   DelLogFile 1 (default): the old log is deleted when logging starts.
// No file error ever reaches the user; a line that cannot be written is lost.

#include <string>
#include <string_view>

#include "base/pfade.h"

// Appends the text and CR LF to the log file when logging is on. The line is
// lost when another process holds the file locked.
void WriteLogLine(std::string_view text);

// Chooses the file by the mode, deletes the old one when DelLogFile is 1 and
// writes the first two lines: the title with the build date, and the default
// printer ($PRINTER, an empty line without it). Does nothing while the
// application object's logging flag is off.
void SetupLogFile(int nModus, const CPlattformAngaben& plattform);

// The log file in use; empty while none is written.
const std::string& GetLogDatei();
