#pragma once
// CLeListe: one of a teacher's three optional lists of the statistics
// exchange: reductions ("BR"), functions ("FK") and procedures ("VG"). The
// teacher owns the list; its dialogs give the entries their meaning.
// Reductions and functions use all four texts of an entry, procedures three.

#include <cstdint>
#include <string>
#include <vector>

#include "base/datum.h"

struct CLeListenEintrag {
    std::int64_t m_nNummer = 0;
    std::string m_strText1;
    std::string m_strText2;
    std::int32_t m_nWert = 0;
    CDatum m_Von;
    CDatum m_Bis;
    std::string m_strText3;
    std::string m_strText4;  // reductions and functions only
};

class CLeListe {
public:
    // Destroys every entry and empties the list.
    void DeleteAll() { m_aEintraege.clear(); }

    std::vector<CLeListenEintrag> m_aEintraege;
};
