#pragma once
// CUntOptDaten: the automatic optimisation's working record of a lesson,
// made with the lesson and released with it. The lesson never reads it; the
// optimisation decides what its two arrays point to.

#include <cstdint>
#include <map>
#include <vector>

class CFa;
class CKla;
class CZeitbereich;

struct CUntOptDaten {
    // A link of one subject of the lesson with one of its classes: how many
    // periods of the week it holds and its running total.
    struct FaKla {
        CFa* m_pFa = nullptr;
        CKla* m_pKla = nullptr;
        std::uint8_t m_nPerioden = 0;
        std::int16_t m_nSumme = 0;
    };

    // Marks of the placement difficulty.
    static constexpr std::uint8_t kPlanerGruppe = 0x02;    // planner marks: weighed with a letter group
    static constexpr std::uint8_t kPlanerSchwer1 = 0x04;   // planner marks: 800 more
    static constexpr std::uint8_t kPlanerSchwer2 = 0x08;   // planner marks: 800 more
    static constexpr std::uint8_t kMarkeAusgesetzt = 0x04;  // marks: suspended
    static constexpr std::uint8_t kMarkeOhneTage = 0x20;    // marks: no day parts

    // Empties both arrays and zeroes the counters.
    void Clear() { *this = CUntOptDaten(); }

    std::vector<void*> m_apErste;
    std::vector<void*> m_apZweite;
    std::int32_t m_nZaehler1 = 0;
    std::int32_t m_nZaehler2 = 0;
    // The alternative validity ranges of the lesson by key (more than one
    // entry: the lesson has alternatives) and the key and range in force;
    // the ranges are not owned.
    std::map<int, CZeitbereich*> m_Alternativen;
    int m_nAlternative = 0;
    CZeitbereich* m_pAlternative = nullptr;
    // Placement difficulty: the byte worked out once (0 = not yet), the
    // planner's marks, the lesson's marks, its digit (0 = none) and its
    // subject-class links.
    std::uint8_t m_nSchwierigkeit = 0;
    std::uint8_t m_nPlanerMarken = 0;
    std::uint8_t m_nMarken = 0;
    std::uint8_t m_nZiffer = 0;
    std::vector<FaKla> m_aFaKla;
    // Marks the evaluation reads: the week position ('1' early, '5' in the
    // middle, '9' late in the week), the dislocation (site) mark (digits
    // order the sites), the position in a kind-'1' lesson sequence (0x01
    // first, 0x04 second, 0x08 third) and the cost of sharing a teacher's
    // slot with the lesson.
    char m_cWoche = 0;
    char m_cDisloz = 0;
    std::uint8_t m_nFolgePosition = 0;
    std::uint8_t m_nTeilungsKosten = 0;
    // The cost of moving the lesson away from its slot when a day request
    // has to go to another day (each lesson costs this plus 1).
    std::uint8_t m_nVerschiebeKosten = 0;
    // Teachers of the lesson that do not count as surplus teachers.
    std::uint8_t m_nLeAusnahmen = 0;
    // The column evaluation found the lesson's slot impossible for it.
    bool m_bKannNichtBleiben = false;
    // Why the lesson could not be placed (a reason code of the diagnosis)
    // and the slot of its last failed placement.
    std::uint8_t m_nGrund = 0;
    std::int16_t m_nGrundStunde = 0;
};
