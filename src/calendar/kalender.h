#pragma once
// CKalender: the school-year calendar as day objects (CKalTag), looked up by
// day number. A day carries what the published substitution pages show of
// it: the periods without lessons, the messages of the day and how many
// absences and blocks of classes, teachers and rooms fall on it.
//
// Gap: the calendar's day records of the data file, its views and the
// counting of absences and blocks come with the calendar and the
// substitution planning; until then the days hold what a caller puts in.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/zahlenmenge.h"

class CElement;

// One message of a day: its text (line breaks as "\n"), the kind letter of
// the elements it is meant for (a blank: everyone) and, when it names
// elements, their list.
struct CKalMeldung {
    std::string strText;
    char cArt = ' ';
    std::vector<const CElement*> elemente;
};

class CKalTag {
public:
    // The kinds whose absences and blocks are counted: classes, teachers, rooms.
    static constexpr int kKlassen = 0;
    static constexpr int kLehrer = 1;
    static constexpr int kRaeume = 2;

    // The number of absence and block entries of classes, teachers and rooms.
    [[nodiscard]] int AbsenzenUndSperrungen() const;

    WordArray m_aFreiStunden;                 // periods without lessons (period indexes from 1)
    const CElement* m_pElement = nullptr;     // the element the free periods concern, or none
    std::vector<CKalMeldung> m_aMeldungen;
    std::array<std::uint16_t, 3> m_aAbsenzen{};    // per kind above
    std::array<std::uint16_t, 3> m_aSperrungen{};  // per kind above
};

class CKalender {
public:
    // The day object of day number `tag`; an empty day when nothing was
    // entered for it.
    [[nodiscard]] const CKalTag& GetTag(int tag) const;
    // The day object of day number `tag`, made when missing.
    CKalTag& Tag(int tag) { return m_tage[tag]; }
    void Leeren() { m_tage.clear(); }

private:
    std::map<int, CKalTag> m_tage;
};

// The calendar of the open school year.
CKalender& TheKalender();
