#pragma once
// The transfers of the LUSD sheet (command befehl::kHessenLusd) with the file names and
// the class-group switch they keep in section "LUSD". The pages call them;
// they need no window.

#include <string>

#include "interfaces/imexbase.h"

namespace lusd {
// "Importpath", by default "LUSDI.TXT".
[[nodiscard]] std::string ImportDatei();
// "Exportpath", by default "LUSDE.TXT".
[[nodiscard]] std::string ExportDatei();
// "Klassengruppe" (no control shows it): true, the default, writes a lesson
// line with several classes as one line with a class-group code; false one
// line per class.
[[nodiscard]] bool Klassengruppe();
}  // namespace lusd

// Reads the file; a file that cannot be read shows its error and name.
// 0, or the run's result.
int LusdImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {});
// Writes the file (lessons flagged 'I' are left out); a file that cannot be
// written shows its error and name. 0, or the run's result.
int LusdExport(const std::string& datei, bool klassengruppe, const CImExBase::FortschrittFn& fortschritt = {});
