#pragma once
// The transfers of the course-data sheet (command befehl::kKursdaten) with the settings
// they keep in section "LektIO": the file names and the switch "import
// lessons". The pages and the batch export call them; they need no window.

#include <string>

#include "interfaces/imexbase.h"

namespace lektio {
// "Importpath" and "Exportpath", both "*.txt" by default.
[[nodiscard]] std::string ImportDatei();
[[nodiscard]] std::string ExportDatei();
// "ImportUnt": the lessons of the file are taken over (the default).
[[nodiscard]] bool ImportUnterricht();
}  // namespace lektio

// Reads the course-data file: with `wahlenLoeschen` every student's
// choices go first. However the reading ends, the lessons' foreign keys are
// emptied (they only linked the file's lines), the course data are
// recomputed and the document is marked modified. A file that cannot be
// read shows its error and name. 0, or the run's result.
int KursdatenImport(const std::string& datei, bool importUnterricht, bool wahlenLoeschen,
                    const CImExBase::FortschrittFn& fortschritt = {});
// Makes the band names unique and writes the course-data file; a file that
// cannot be written shows its error and name. 0, or the negative result.
int KursdatenExport(const std::string& datei);
