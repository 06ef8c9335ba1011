#pragma once
// The exchange with Lagapes, the Swiss school administration, through the
// numbered KVU files: the import reads classes, teachers, rooms, subjects
// and then lessons from five files with ',' as separator; the export
// writes the lessons to "cours.txt" and the timetable to "horaire.txt",
// after a note that Lagapes advises against this direction.

#include <string>

namespace lagapes {
// "Lagapes"/"Importpath" and "Exportpath".
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] std::string ExportOrdner();
}  // namespace lagapes

// Remembers the folder and reads the five files in order; a missing file
// imports nothing. 0.
int LagapesImport(const std::string& ordner);
// Remembers the folder, shows the note, writes the two files. 0.
int LagapesExport(const std::string& ordner);
