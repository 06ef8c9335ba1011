#pragma once
// The transfers of the Ibis sheet (command befehl::kIbis) with the folders they
// remember in section "Ibis": the timetable and substitution export into
// "ibisunt.dat" and "ibisvtr.dat", the course export into "kursibis.dat"
// and the course import from "ibiskurs.dat". The pages call them; they
// need no window.

#include <filesystem>
#include <string>

#include "interfaces/imexbase.h"

class CKla;

namespace ibis {
// "Exportpath", "ExportKurspath" and "ImportKurspath".
[[nodiscard]] std::string ExportOrdner();
[[nodiscard]] std::string KursExportOrdner();
[[nodiscard]] std::string KursImportOrdner();
// The file of the folder (a stored folder with or without its final
// separator).
[[nodiscard]] std::filesystem::path Datei(const std::string& ordner, const char* name);
}  // namespace ibis

// Writes the lessons of all teachers over the school year and then the
// substitutions. A file that cannot be written shows its error and the
// folder; the substitution file is written all the same. The result of the
// substitution file.
int IbisExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {});
// Writes the students, courses and choices of the grade (0 or less: all)
// and the class (null: all). A file that cannot be written shows its error
// and the folder. 0, or the error.
int IbisKursExport(const std::string& ordner, int jahrgang, CKla* klasse, const CImExBase::FortschrittFn& fortschritt = {});

struct SIbisKursImport {
    bool bWahlenLoeschen = false;   // every student's choices go first
    bool bAlternativen = false;     // choices without alternatives get the parallel courses
    bool bErsterParallel = false;   // the chosen course becomes its first parallel course
};
// Reads the file; a file that cannot be read shows its error and the folder.
// The course data are recomputed afterwards. The run's result.
int IbisKursImport(const std::string& ordner, const SIbisKursImport& schalter,
                   const CImExBase::FortschrittFn& fortschritt = {});
