#pragma once
// CElPerioden: the period group of a class, teacher or room while the school
// year has two or more periods. The element that stands in the element list
// shows the data of one period at a time (the loaded period); the group
// holds the copy in force for every period and owns the distinct copies.
// The period manager keeps one array of groups per kind (K, L, R); the
// element lists of these kinds point to their array.

#include <cstdint>
#include <memory>
#include <vector>

class CElement;

// The entry of one period: a value carried with it and the copy in force
// (null: the element does not exist in that period).
struct CElPeriodenEintrag {
    std::int32_t m_nWert = 0;
    CElement* m_pKopie = nullptr;
};

class CElPerioden {
public:
    static constexpr std::int32_t kKeinePeriode = 255;

    std::vector<CElPeriodenEintrag> m_aEintraege;    // one per period
    std::vector<std::unique_ptr<CElement>> m_apKopien;  // the distinct copies, owned
    std::int32_t m_nGeladen = kKeinePeriode;            // period the list element shows
    CElement* m_pListenElement = nullptr;               // the element in the element list
    std::int32_t m_nNummer = 0;                         // element number shared by the copies
    std::int32_t m_nNummer2 = 0;                        // second number shared by the copies
};

using CElPeriodenGruppen = std::vector<std::unique_ptr<CElPerioden>>;

// The period manager's group array of kind 'K', 'L' or 'R'; null for every
// other kind.
CElPeriodenGruppen* PeriodenGruppen(char art);
