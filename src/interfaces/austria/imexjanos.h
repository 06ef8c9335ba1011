#pragma once
// The import of the four comma-separated files that Janos, the Austrian
// school administration program, writes into one folder: the school data,
// the teachers, the classes and the teaching assignment (one line per
// coupling line). Columns are split at commas, without quoting and without
// trimming; a missing column reads as empty. The folder is remembered under
// "Janos"/"Importpath".
//
// A lesson line names its lesson "-" followed by column 1: no lesson has
// that number, so every block of lines with the same column 1 makes a new
// lesson (a second import adds the lessons again), and its teacher is the
// teacher whose foreign key (column 4 of the teacher file) column 4 names.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CImExJanos : public CImExFile {
public:
    CImExJanos(char modus, std::filesystem::path pfad);
    // The next line into the record of the kind the run was started with:
    // 1 for an empty line (not imported), 0 otherwise.
    int ReadRecord(CImExSatz& satz) override;
    // Janos is only read: nothing is written. 0.
    int WriteRecord(CImExSatz& satz) override;
};

namespace janos {
struct SDatei {
    std::string_view name;
    int art;
};
// The files in the order they are read, with their record kinds.
extern const std::array<SDatei, 4> kDateien;
// "Janos"/"Importpath", empty at first.
[[nodiscard]] std::string ImportOrdner();
// The file of the folder whose name matches without regard to case; the
// name in the folder when there is none. A final separator of the folder
// ('\' or '/') does not count.
[[nodiscard]] std::filesystem::path DateiImOrdner(const std::string& ordner, std::string_view name);
}  // namespace janos

// Remembers the folder and imports its four files in order; a file that
// cannot be read shows its error text and the next file is read all the
// same. 0.
int JanosImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {});
