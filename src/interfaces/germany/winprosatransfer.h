#pragma once
// The transfers of the Winprosa sheet (command befehl::kWinprosa) with the file names
// they keep in section "BWWinprosa". The pages call them; they need no
// window.

#include <string>
#include <string_view>

#include "interfaces/imexbase.h"

namespace winprosa {
// "Importpath", by default "winprosakv.txt".
[[nodiscard]] std::string ImportDatei();
// "Exportpath" with the given default ("kvwinprosa.txt" for the page).
[[nodiscard]] std::string ExportDatei(std::string_view vorgabe);
}  // namespace winprosa

// Reads the file (every student's choices go first with `wahlenLoeschen`),
// then recomputes the course data and marks the document modified, however
// the reading ended; a file that cannot be read shows its error and name.
// 0, or the run's result.
int WinprosaImport(const std::string& datei, bool wahlenLoeschen, const CImExBase::FortschrittFn& fortschritt = {});
// Writes the file; a file that cannot be written shows its error and name.
// The last kind's result, or the negative result of the file.
int WinprosaExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {});
