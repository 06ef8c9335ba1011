#pragma once
// The import of WinKD's tables (command befehl::kWinKD) with the folder and the
// alternative-courses switch it keeps in section "WinKD". The page calls
// it; it needs no window.

#include <functional>
#include <string>

#include "interfaces/imexbase.h"

namespace winkd {
// "Importpath", by default "c:\winsv\kd\daten".
[[nodiscard]] std::string ImportOrdner();
// "AltKurse" is 1.
[[nodiscard]] bool NurFestgelegteAlternativen();
}  // namespace winkd

// Reads the eleven tables of the folder one after the other; a table that
// cannot be read shows 40043 with its file name and stops the import, but
// for "fachang.dbf" and "raum.dbf". After "block.dbf" the course bands
// without periods go and the courses get the periods of their bands; after
// "stpl.dbf" the lessons' own aliases go. 0, or the result of the table
// that stopped the import. `info` shows the file being read.
int WinKDImport(const std::string& ordner, bool nurFestgelegte, const CImExBase::FortschrittFn& fortschritt = {},
                const std::function<void(const std::string&)>& info = {});
