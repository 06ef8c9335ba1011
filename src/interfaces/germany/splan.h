#pragma once
// The export for S-Plan (command befehl::kSPlan): the six standard interface files
// of classes, teachers, subjects, rooms, lessons and timetable, "KVU001.txt"
// to "KVU006.txt", written with ',' into one folder that section "S-Plan"
// keeps under "Exportpath". The files' contents are those of the KVU file
// set (interfaces/kvudateien.h).

#include <filesystem>
#include <string>

namespace splan {
// "Exportpath", the folder; empty by default.
[[nodiscard]] std::string ExportOrdner();
// The file of number 1 to 6 in the folder, typed with or without a final
// separator; no folder means the folder of "Dateiablage"/"dif", or the
// working folder when that is not set.
[[nodiscard]] std::filesystem::path Datei(const std::string& ordner, int nummer);
}  // namespace splan

// Keeps the folder and writes the six files; a file that cannot be written
// shows its error and its name, and the next file follows. 0, or the
// negative result of the last file that failed.
int SPlanExport(const std::string& ordner);
