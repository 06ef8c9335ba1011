#pragma once
// The transfer of the xxlTools sheet (command befehl::kXxlTools) with the folder it
// keeps in section "BWxxlTools". The page calls it; it needs no window.

#include <string>

#include "interfaces/germany/imexxxltools.h"
#include "interfaces/imexbase.h"

namespace xxltools {
// "Exportpath", the export folder; empty by default.
[[nodiscard]] std::string ExportOrdner();
}  // namespace xxltools

// Writes "xxltoolsu.txt" into the folder: the header line with the time
// the clock gives (now without one), the classes, teachers and subjects,
// the teaching load. A file that cannot be written shows its error and the
// folder. 0, or the negative result of the file.
int XxlToolsExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {},
                   CImExXxlTools::Uhr uhr = {});
