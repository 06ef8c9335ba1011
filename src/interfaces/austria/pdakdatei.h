#pragma once
// The import of the teaching assignment from PDAK: a ';'-separated text
// file whose "LE" lines are teachers (key in column 2) and whose "UN" lines
// are lessons, found by their foreign key in column 2. Lines with another
// tag are read and import nothing. The file is remembered under
// "AT-PDAK"/"Importpath".

#include <filesystem>
#include <string>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CPdakDatei : public CImExFile {
public:
    CPdakDatei(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) {}
    // The next line into the record by its tag; a reset record (kind 0)
    // for any other line. 0.
    int ReadRecord(CImExSatz& satz) override;
};

namespace pdak {
// "AT-PDAK"/"Importpath", "PDAK.TXT" at first.
[[nodiscard]] std::string ImportDatei();
}  // namespace pdak

// Remembers the file and imports it. A file that cannot be read shows the
// error heading with its error text and gives -1; 0 otherwise.
int PdakImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {});
