#pragma once
// The CPU seconds a run spends in each of its stages, for the bench: the
// completion beside the run, the placement passes, the swap stages, the
// repairs, the compaction and the rating of a variant's plan. A stage's
// time is the CPU time of the thread that runs it, without what a stage
// inside it takes (the compaction inside the repairs), and without the
// score matrix's worker threads. A variant computed on a copy of the school
// hands its times to the run with its plan.

#include <array>
#include <ctime>
#include <vector>

class COptStufenZeiten {
public:
    enum EStufe : int { kVervollstaendigen, kSetzen, kTauschen, kReparatur, kVerdichten, kBewertung, kAnzahl };

    // The stage begins in the calling thread; the stage it interrupts
    // goes on at its end.
    void Beginnen(EStufe stufe)
    {
        const double jetzt = ThreadSekunden();
        if (!m_aLaufend.empty()) m_aSekunden[static_cast<std::size_t>(m_aLaufend.back())] += jetzt - m_fSeit;
        m_aLaufend.push_back(stufe);
        m_fSeit = jetzt;
    }
    void Enden()
    {
        if (m_aLaufend.empty()) return;
        const double jetzt = ThreadSekunden();
        m_aSekunden[static_cast<std::size_t>(m_aLaufend.back())] += jetzt - m_fSeit;
        m_aLaufend.pop_back();
        m_fSeit = jetzt;
    }
    [[nodiscard]] double Sekunden(EStufe stufe) const { return m_aSekunden[static_cast<std::size_t>(stufe)]; }
    // Adds the times of a run or variant computed on a copy.
    void Dazu(const COptStufenZeiten& andere)
    {
        for (std::size_t i = 0; i < m_aSekunden.size(); ++i) m_aSekunden[i] += andere.m_aSekunden[i];
    }
    void Zuruecksetzen() { *this = COptStufenZeiten{}; }
    // The stage's short English name for the bench's line.
    [[nodiscard]] static const char* Name(EStufe stufe)
    {
        static constexpr std::array<const char*, kAnzahl> kNamen{"completion", "placement", "swaps",
                                                                 "repairs",    "compaction", "rating"};
        return stufe >= 0 && stufe < kAnzahl ? kNamen[static_cast<std::size_t>(stufe)] : "";
    }

private:
    static double ThreadSekunden()
    {
        timespec zeit{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
        return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_nsec) * 1e-9;
    }

    std::array<double, kAnzahl> m_aSekunden{};
    std::vector<EStufe> m_aLaufend;
    double m_fSeit = 0.0;  // thread CPU seconds when the running stage last began or went on
};

// Counts the time of its scope to the stage.
class COptStufenUhr {
public:
    COptStufenUhr(COptStufenZeiten& zeiten, COptStufenZeiten::EStufe stufe) : m_Zeiten(zeiten) { zeiten.Beginnen(stufe); }
    ~COptStufenUhr() { m_Zeiten.Enden(); }
    COptStufenUhr(const COptStufenUhr&) = delete;
    COptStufenUhr& operator=(const COptStufenUhr&) = delete;

private:
    COptStufenZeiten& m_Zeiten;
};
