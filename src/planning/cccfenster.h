#pragma once
// CCccFenster: the conflict-chain analysis of a school, one per school
// (TheCccFenster, a part of the current school). Start checks the refusals on the interface thread, takes
// a snapshot of the lessons and runs the search (CCccSuche) for every
// coupling on a worker thread; the window sees progress and results through
// the reporter it registers, which the worker calls with 1 (progress) or 2
// (the chains changed, or the analysis ended). The reporter must hand the
// call over to the interface thread; the window then reads the published
// copies (Ketten, Stand), never the worker's own data. The program's current
// validity range stays as it was: the overlap of the ranges is computed from
// the snapshot. Reset stops the worker, waits for it and forgets the chains
// (document close, exit). Each school has its own analysis; the reporter is
// the program's.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "planning/ccckette.h"

class CUnt;

// What refuses a start besides a running analysis.
struct SCccSperren {
    bool optimierung = false;       // the automatic optimisation runs
    bool teilOptFenster = false;    // a partial optimisation of bands is open
    bool kursOptimierung = false;   // the course optimisation exists
};

// The progress as the window shows it.
struct SCccStand {
    const CUnt* startUnt = nullptr;  // the coupling being analysed
    int zuTun = 0;                   // couplings
    int erledigt = 0;                // couplings begun
    std::uint32_t variationen = 0;   // complete variations of the coupling
    std::uint64_t variationenGesamt = 0;
};

class CCccFenster {
public:
    // What the worker reports.
    static constexpr int kFortschritt = 1;
    static constexpr int kKettenGeaendert = 2;
    using Melder = std::function<void(int)>;

    CCccFenster() = default;
    ~CCccFenster();
    CCccFenster(const CCccFenster&) = delete;
    CCccFenster& operator=(const CCccFenster&) = delete;

    // Starts the analysis on the lessons of the lesson list. Refused, with
    // message 10005 line 2, while one of the blocks holds or an analysis
    // runs; the previous chains are discarded otherwise.
    bool Start(const SCccSperren& sperren);
    // The search ends at its next link test; the chains found stay.
    void Stop() { m_bStop.store(true); }
    // Waits until the worker has ended.
    void Warten();
    // Stops and waits for the worker, then forgets chains and counters.
    void Reset();

    [[nodiscard]] bool IsRunning() const { return m_bLaeuft.load(); }
    [[nodiscard]] std::vector<CCccKette> Ketten() const;
    [[nodiscard]] SCccStand Stand() const;
    // The largest lesson count of a published chain.
    [[nodiscard]] int MaxChainLength() const;

    // The reporter of the next runs of every school's analysis (the
    // interface's, one for the program); called on the worker thread.
    static void SetMelder(Melder melder);

private:
    void Lauf(std::shared_ptr<const CCccSchnappschuss> quelle, Melder melder);
    void Veroeffentlichen(const std::vector<CCccKette>& ketten);

    std::atomic<bool> m_bLaeuft{false};
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nZuTun{0};
    std::atomic<int> m_nErledigt{0};
    std::atomic<const CUnt*> m_pStartUnt{nullptr};
    std::atomic<std::uint32_t> m_nVariationen{0};
    std::atomic<std::uint64_t> m_nVariationenGesamt{0};
    mutable std::mutex m_Sperre;         // guards the member below
    std::vector<CCccKette> m_aKetten;    // the chains the worker published last
    std::jthread m_Arbeiter;
};

CCccFenster& TheCccFenster();
