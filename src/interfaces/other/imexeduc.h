#pragma once
// The import of "educho.txt" from Educ+, the Swiss school administration:
// one record per ';'-separated line, its tag in column 1 (EXFA subjects,
// EXAB departments, EXKL classes, EXRA rooms, EXLE teachers, EXLF teaching
// qualifications, EXUN lesson lines); consecutive EXUN lines of one key
// make one lesson. Lines with another tag import nothing.

#include <filesystem>
#include <string>
#include <string_view>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CImExEduc : public CImExFile {
public:
    CImExEduc(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) { SetAblehnungScheitert(true); }
    // The next line into the record by its tag; a reset record for any
    // other line. 0.
    int ReadRecord(CImExSatz& satz) override;
};

// dd.mm.yyyy as yyyymmdd (the last four characters, then characters 4-5
// and 1-2); empty for a text shorter than 10 characters.
[[nodiscard]] std::string EducDatumText(std::string_view text);

namespace educ {
// "Educ"/"Importpath".
[[nodiscard]] std::string ImportOrdner();
// The folder, one backslash, "educho.txt" (the plain name for no folder).
[[nodiscard]] std::string DateiImOrdner(const std::string& ordner);
}  // namespace educ

// Remembers the folder and imports its "educho.txt"; a file that cannot be
// read shows its error and the file name. 0.
int EducImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {});
