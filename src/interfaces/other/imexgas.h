#pragma once
// The timetable file for GAS, the Danish school administration: one line
// per block of consecutive periods of a coupling line, comma-separated:
// teacher, day, period - 1, block length, line text, two empty fields,
// room; texts trimmed and quoted as they are (an empty text only leaves
// its comma). With A and B weeks in a five-day grid a block is written
// once per week type its lesson group runs in, the B week with days 6 to
// 10.

#include <filesystem>
#include <functional>
#include <string>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CImExGAS : public CImExFile {
public:
    // The two-week mode is fixed here from the school year and time grid.
    CImExGAS(char modus, std::filesystem::path pfad);
    // The lines of a timetable record; other kinds only the base's line.
    int WriteRecord(CImExSatz& satz) override;
    [[nodiscard]] bool IsZweiWochen() const { return m_bZweiWochen; }

private:
    bool m_bZweiWochen = false;
};

namespace gas {
// "GAS"/"Exportpath", "GAS.TXT" at first.
[[nodiscard]] std::string ExportDatei();
}  // namespace gas

// Remembers the path and writes the file; 0, the open result after the
// file error was shown, or the loop's result.
int GasExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
              const std::function<void(const std::string&)>& info = {});
