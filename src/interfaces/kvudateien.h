#pragma once
// The KVU file set by number, without any dialog: the batch command line,
// S-PlAN and other interfaces hand one file of the series "KVU001.TXT" to
// "KVU019.TXT" to outside programs or take it from them. The numbers 1, 2,
// 3, 5, 6, 7 and 9 go through the classic writer and reader (diffile.h),
// the others through the generic one (imexdif.h); the export knows three
// further numbers that run whole exports: 101 the course data, 201
// xxlTools, 202 Winprosa (the last two registered by the German
// interfaces, KvuSonderExportHaken).
//
// Failures are returned, not shown: the result of the worker that failed
// (negative), so that a caller can report it.

#include <filesystem>
#include <string>

// The file an export of the number writes: a path ending in a separator
// ('/' or '\') gets "KVU%03d.TXT" of the number, another path is the file
// itself; an empty path means "KVU%03d.TXT" in the folder of
// "Dateiablage"/"dif", or in the working folder when that is not set.
[[nodiscard]] std::filesystem::path KvuDateiName(int nummer, const std::string& pfad);

// The outcome of one file: the result (0, or the failing worker's negative
// result), the file and, for a failure, the file error's text.
struct SKvuErgebnis {
    int ergebnis = 0;
    std::filesystem::path datei;
    std::string fehler;
};

// Writes the file of the number (1 to 19) or runs the export 101, 201,
// 202 into the path. The separator and quote character come from the
// profile; a separator other than 0 replaces the stored one. A number
// without a writer writes nothing and returns 0.
SKvuErgebnis ExportKvuDatei(int nummer, const std::string& pfad, char trenner);
int ExportKvuFiles(int nummer, const std::string& pfad, char trenner);

// Reads the file of the path (taken as it is) as the file of the number,
// with the separator given and '"' as the quote character. Classes,
// rooms, subjects, departments and lessons (3, 5, 6, 7, 2) go to the
// classic reader with their list; 9, 13, 14 and numbers outside 1 to 19 to
// the classic reader without one (the file is read, nothing taken over);
// the rest to the generic reader of their kind (19 the lesson sequences).
SKvuErgebnis ImportKvuDatei(int nummer, const std::string& pfad, char trenner);
int ImportKvuFiles(int nummer, const std::string& pfad, char trenner);

// The exports a higher folder adds (201 xxlTools, 202 Winprosa): called
// with the number and the path, 0 or the negative result, and the file
// error's text in `fehler`; -1 for a number it does not know. Without a
// registration these numbers write nothing.
using KvuSonderExportFn = int (*)(int nummer, const std::string& pfad, std::string& fehler);
struct KvuSonderExportHaken {
    using Typ = KvuSonderExportFn;
};
