#pragma once
// The transfers of the GEP sheet (command befehl::kGep): the import of the GEP
// tables of a folder and the export into the "y_" tables of a folder, with
// the folders kept in section "GEP". The pages call them; they need no
// window.

#include <functional>
#include <string>
#include <vector>

#include "interfaces/imexbase.h"

namespace gep {
// "Importpath" and "Exportpath", empty at first.
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] std::string ExportOrdner();
// The school's country code is "BE": the Belgian layouts are written.
[[nodiscard]] bool Belgisch();
}  // namespace gep

// The status text of the step that runs.
using GepStatusFn = std::function<void(const std::string& text)>;

// Reads teachers, rooms, subjects, classes, lesson groups, class groups and
// lessons; a missing table is left out. 0.
int GepImport(const std::string& ordner, const GepStatusFn& status = {});

// Writes lesson groups, class groups, members, rooms, lessons and
// scheduled lessons; a table that cannot be written is left out. The lines
// of the entities that could not be written are shown at the end and given
// to `abgelehnt`. 0.
int GepExport(const std::string& ordner, bool belgisch, const GepStatusFn& status = {},
              const CImExBase::FortschrittFn& fortschritt = {}, std::vector<std::string>* abgelehnt = nullptr);
