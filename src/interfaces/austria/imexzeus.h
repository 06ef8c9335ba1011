#pragma once
// The exchange with Zeus, the Austrian school administration program,
// through two ';'-separated text files. The import file (remembered under
// "Zeus"/"Importpath", "ZEUS_HO.TXT" at first) carries subjects (FA),
// teachers (LE), teaching qualifications (LB), classes (KL), curricula (TA)
// and lessons (UN, found by their alias in column 3); other lines are read
// and ignored. The export file ("Zeus"/"Exportpath", "HO_ZEUS.TXT") carries
// those master data and lessons, the timetable (SP), the break supervision
// (PA), the teachers' absences (AZ) and the substitutions (VT); every field
// is followed by ';'. Genders travel as "W" and "M".

#include <filesystem>
#include <functional>
#include <string>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CImExZeus : public CImExFile {
public:
    // The text of the part being read or written, for the page's info line.
    using InfoFn = std::function<void(const std::string& text)>;

    CImExZeus(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) { SetAblehnungScheitert(true); }
    void SetInfo(InfoFn fn) { m_Info = std::move(fn); }

    // The next line into the record by its tag; a reset record (kind 0)
    // for any other line. A tag other than the last one shows its kind's
    // text. 0.
    int ReadRecord(CImExSatz& satz) override;
    // The line of the record by its kind; records the file skips and kinds
    // it does not take write nothing. 0.
    int WriteRecord(CImExSatz& satz) override;
    // One "PA" line per corridor, day and break that has a supervision, the
    // days and breaks of the time grid in order. 0.
    int SchreibePausenaufsichten();
    // The parts of the export in their order into the open file: 0, or -1
    // with the failing part's text in `fehlerTeil`; the file then keeps its
    // previous content when it closes.
    int ExportTeile(std::string& fehlerTeil);

private:
    InfoFn m_Info;
    std::string m_strLetzterTag;
};

namespace zeus {
[[nodiscard]] std::string ImportDatei();
[[nodiscard]] std::string ExportDatei();
}  // namespace zeus

// Remembers the file and imports it: 0, or -1 after the error heading with
// the file's error text.
int ZeusImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
               const CImExZeus::InfoFn& info = {});
// Remembers the file and writes it: 0, or -1 after the error heading with
// the file's error text or the part that failed.
int ZeusExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
               const CImExZeus::InfoFn& info = {});
