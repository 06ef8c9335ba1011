#pragma once
// The export for the school statistics of Rheinland-Pfalz (command befehl::kRheinlandPfalz)
// with its folder in section "RHPF-LS". The page calls it; it needs no
// window.

#include <string>

#include "interfaces/imexbase.h"

namespace rhpf {
// "Exportpath", by default empty.
[[nodiscard]] std::string ExportOrdner();
}  // namespace rhpf

// Writes the six tables into the folder; a table that cannot be created or
// written shows the file error text and its name, and the others are still
// written. The result of the students' table.
int RhpfExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {});
