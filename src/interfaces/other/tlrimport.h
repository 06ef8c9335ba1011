#pragma once
// The import of the Department's subject file of the Irish returns
// ("DATAUK.TXT"): its subjects and descriptions go into the school's.

#include <string>

#include "interfaces/imexbase.h"

namespace tlr {
// The file of the last import ([TLR] Importpath), "DATAUK.TXT" at first.
[[nodiscard]] std::string ImportDatei();
}  // namespace tlr

// Remembers the file and imports it. 0; a file that cannot be read shows
// its error and returns the error (the sheet stays open).
int TlrFaecherImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt);
