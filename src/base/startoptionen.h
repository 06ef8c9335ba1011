#pragma once
// CStartOptionen: the start-up options of the command line. The shell's
// parser fills it; start-up reads the batch action and the two flags back.

#include <cstdint>
#include <string>

struct CStartOptionen {
    enum Aktion : std::int32_t { keine = 0, Export = 1, Html = 2, Import = 3, Xml = 4, Pruefen = 5 };

    std::int32_t m_bVergleich = 0;   // "cmp"
    std::int32_t m_bNurLesen = 0;    // "ro"
    std::int32_t m_nDatum = 0;       // "date": yyyymmdd, 0 when not given
    std::int32_t m_nAktion = keine;  // the batch action
    std::int32_t m_nNummer = 0;      // interface number ("*" = -1) or profile number
    std::string m_strArgument;       // file or folder after "="

    // A batch action or the comparison: no message box is shown then.
    [[nodiscard]] bool IstBatchOderVergleich() const { return m_nAktion != keine || m_bVergleich != 0; }
};
