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
    // record, so that nothing is imported. A line the file cannot be taken
    // with (control characters, another separator, fewer columns than its
    // tag needs, no key, an element key given before) is named in the
    // message list and fails the file (-1); an empty file is told.
    int ReadRecord(CImExSatz& satz) override;
    // One "UN" line of a lesson record; a lesson flagged '-' and a line with
    // neither subject nor teacher are skipped (1).
    int WriteRecord(CImExSatz& satz) override;
    // For each placed period "%d%02d" of day and period followed by a week
    // code, one such entry per week code of the lesson.
    [[nodiscard]] std::string BuildPlacementCodes(const CUnt& unt) const;

    [[nodiscard]] int GetGruppenZaehler() const { return m_nGruppenZaehler; }

private:
    // Why the line of a tag of kind `art` cannot be taken: fewer than
    // `mindestSpalten` columns, an empty key, or (`element`) a key an
    // earlier line gave; empty when it can.
    [[nodiscard]] std::string TagFehler(int art, int mindestSpalten, bool element, const std::string& schluessel);

    // A line that named something was read; a file without one is empty.
    bool m_bZeileGelesen = false;
    // The running number of the class-group codes of one export.
    int m_nGruppenZaehler = 1;
};

// The week codes of a lesson group's week-type mask with `wochenTypen`
// week types in the school (bit 15 - j is week type j): "00" for every
// week, else "%d%d" of the first week and the cycle length, or one code per
// week type when the weeks are not evenly spaced.
void LusdWeekCodes(const CGru& gru, int wochenTypen, std::vector<std::string>& codes);
