#pragma once
// The time line of a lesson number for the exports that describe lessons as
// dated events: the stretches of the school year in which one version (one
// period copy) of the lesson applies, and inside each stretch its dated
// time slots with rooms. CUntVerlauf walks the school-year calendar day by
// day for one lesson number per Run and fills a CUntVerlaufDaten.

#include <cstdint>
#include <vector>

#include "base/datum.h"
#include "model/untiter.h"

class CRaum;
class CUnt;

// One stretch in which one lesson copy applies.
struct CUntVersion {
    // m_nAenderung bits: what differs from the previous version's lesson.
    static constexpr std::uint8_t kLehrer = 0x01;
    static constexpr std::uint8_t kKlassen = 0x02;
    static constexpr std::uint8_t kFaecher = 0x04;

    std::uint8_t m_nAenderung = 0;
    CUnt* m_pUnt = nullptr;  // not owned
    CDatum m_Von;
    CDatum m_Bis;
    int m_nTage = 0;     // lesson days counted in the stretch
    int m_nStunden = 0;  // periods counted (minute timetable: 5-minute steps)
};

// One dated occurrence.
struct CUntTermin {
    static constexpr int kNormal = 0;
    static constexpr int kMarkiert = 2;  // a period the calendar marks for the day

    std::vector<CRaum*> m_apRaeume;  // one per room row; not owned
    CDatum m_Datum;
    int m_nVon = 0;  // hhmm (745 for 7:45)
    int m_nBis = 0;
    int m_nArt = kNormal;
};

// How often a time slot (1 for every minute entry) occurred.
struct CStdZaehler {
    int m_nWert = 0;
    int m_nAnzahl = 0;
};

// The output of one Run, owned by the caller.
struct CUntVerlaufDaten {
    void Clear()
    {
        m_aTermine.clear();
        m_aVersionen.clear();
        m_aZaehler.clear();
    }

    std::vector<CUntTermin> m_aTermine;
    std::vector<CUntVersion> m_aVersionen;
    std::vector<CStdZaehler> m_aZaehler;
};

class CUntVerlauf {
public:
    // Construction flags.
    static constexpr int kOhneInaktive = 0x01;   // suspended copies count as absent
    static constexpr int kGleicheWeiter = 0x02;  // an equal copy continues the current version
    static constexpr int kAlleTage = 0x04;       // walk days off (unless the week has no school that day) and emit marked periods as kind 2
    static constexpr int kZusammen = 0x08;       // consecutive slots of a day with the same kind and rooms form one entry
    static constexpr int kVollerVergleich = 0x10;  // the full comparison of copies (else CUnt::IsEqual with 7)
    static constexpr int k12Stunden = 0x20;      // 12-hour clock

    explicit CUntVerlauf(int flags);

    // Empties the holder and builds the time line of the next lesson number
    // into it: 1, or 0 at the end.
    int Run(CUntVerlaufDaten& daten);

    // The full comparison of two copies (flag 0x10).
    [[nodiscard]] static bool IsGleichVoll(const CUnt& a, const CUnt& b);

private:
    // The copy of the lesson for the period, or null (deleted, or suspended
    // with flag 1).
    [[nodiscard]] CUnt* KopieFuer(const std::vector<CUnt*>& kopien, int periode) const;
    [[nodiscard]] bool Gleich(const CUnt& a, const CUnt& b) const;
    void StarteVersion(CUntVerlaufDaten& daten, CUnt* unt);
    void BeendeVersion(CUntVerlaufDaten& daten);
    void Tag(CUntVerlaufDaten& daten);
    void MinutenTermine(CUntVerlaufDaten& daten, CUntVersion& version, const CDatum& datum) const;
    void StundenTermine(CUntVerlaufDaten& daten, CUntVersion& version, const CDatum& datum) const;

    CUntNrIter m_Iter;
    int m_nFlags = 0;
    CUnt* m_pUnt = nullptr;     // the current copy
    CUnt* m_pVorher = nullptr;  // the lesson of the last version
    int m_nTag = 0;             // the day being walked
    int m_nErster = 0;          // first and last day of the current copy
    int m_nLetzter = 0;
    int m_nWeiter = 0;          // a continued stretch resumes after this day; 0 = none
    bool m_bEnde = false;       // a day after the current copy's last day was walked
};
