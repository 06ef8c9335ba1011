#pragma once
// CImExLusd: the worker of LUSD, the school administration of Hessen. The
// import reads one ';'-separated file whose lines each carry a tag
// (subjects "FA", rooms "RA", teachers "LE", teaching qualifications
// "LBF", classes "KL", lesson lines "UN", holidays "FE") and a key; the
// export writes one "UN" line per lesson line (or per class of it) with
// the class or a class-group code, teacher, subject, periods, room, lesson
// number, the LUSD lesson text and the placed periods with their week
// codes.

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/imexdatei.h"

class CGru;
class CUnt;

class CImExLusd : public CImExFile {
public:
    CImExLusd(char modus, std::filesystem::path pfad);

    // One line into the record by its tag; an unknown tag resets the
    // record, so that nothing is imported.
    int ReadRecord(CImExSatz& satz) override;
    // One "UN" line of a lesson record; a lesson flagged '-' and a line with
    // neither subject nor teacher are skipped (1).
    int WriteRecord(CImExSatz& satz) override;
    // For each placed period "%d%02d" of day and period followed by a week
    // code, one such entry per week code of the lesson.
    [[nodiscard]] std::string BuildPlacementCodes(const CUnt& unt) const;

    [[nodiscard]] int GetGruppenZaehler() const { return m_nGruppenZaehler; }

private:
    // The running number of the class-group codes of one export.
    int m_nGruppenZaehler = 1;
};

// The week codes of a lesson group's week-type mask with `wochenTypen`
// week types in the school (bit 15 - j is week type j): "00" for every
// week, else "%d%d" of the first week and the cycle length, or one code per
// week type when the weeks are not evenly spaced.
void LusdWeekCodes(const CGru& gru, int wochenTypen, std::vector<std::string>& codes);
