#pragma once
// CImExIbis: the worker of the two binary files of Ibis, the school
// administration program: "ibisunt.dat", the timetable as taught (one
// 53-byte record per teacher, day, period, entry and class over a range of
// days, with the substitutions applied), and "ibisvtr.dat", one 393-byte
// record per substitution. Numbers are little-endian; texts are in the
// school's code page, cut to 10 (or 100) bytes and padded with zero bytes.
// The file is collected and replaces the target when it closes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/imexdatei.h"

class CDatum;
class CElement;
class CImExSatz;
struct CStundenEintrag;

namespace ibis {

inline constexpr std::size_t kStundenSatzLaenge = 53;
inline constexpr std::size_t kVertretungSatzLaenge = 393;

// One record of "ibisunt.dat": the entry of the teacher at the date and
// period number, for the class (null: none).
[[nodiscard]] std::string StundenSatz(const CStundenEintrag& eintrag, const CElement* lehrer, const CDatum& datum,
                                      int periodenNummer, const CElement* klasse);
// One record of "ibisvtr.dat" from the fields of a substitution record.
[[nodiscard]] std::string VertretungSatz(const CImExSatz& satz);
// The number byte 8 of "ibisunt.dat" holds for period `periode` of the
// day: the label number of the time grid's period definition.
[[nodiscard]] int PeriodenNummer(int periode);

}  // namespace ibis

class CImExIbis : public CImExFile {
public:
    CImExIbis(char modus, std::filesystem::path pfad);

    // Appends the bytes; 0. (A failed write shows when the file closes.)
    int WriteBytes(const void* daten, int laenge);
    // For each teacher, each day from `erster` to `letzter` and each period
    // of the day, one record per class of each entry the substitution
    // planning sees there that it has not changed; the progress steps once
    // per teacher and day. 0, or -1 on a write error.
    int WriteStunden(const CDatum& erster, const CDatum& letzter, const std::vector<CElement*>& lehrer);
    // One substitution record.
    int WriteRecord(CImExSatz& satz) override;
};
