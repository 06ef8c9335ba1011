#pragma once
// CCccSuche: the search of the conflict-chain analysis for one analysis
// run. For each coupling it collects the lessons that share a class or a
// teacher with it (at most 150 take part), computes their conflicts and
// enumerates groups of pairwise conflicting lessons depth first, bounded by
// a budget that grows every 200,000 complete variations. It keeps the
// heaviest groups without a common class or teacher, heaviest first, at
// most 22. It reads only its snapshot, so it may run on a worker thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "planning/ccckette.h"

class CCccSuche {
public:
    // Progress is reported after every 222 complete variations.
    static constexpr int kFortschrittTakt = 221;
    // The budget level rises with every 200,000 variations of a coupling.
    static constexpr std::uint32_t kStufenTakt = 200000;
    // Chains compared with a new one; the list never holds more than 22.
    static constexpr int kVergleichGrenze = 20;
    // A coupling is searched from this many active links on.
    static constexpr int kMinGlieder = 4;

    CCccSuche(std::shared_ptr<const CCccSchnappschuss> quelle, const std::atomic<bool>& stop);

    // Collects the links around the coupling and searches them.
    void AnalyseLesson(const CCccUnt& start);

    [[nodiscard]] const std::vector<CCccKette>& Ketten() const { return m_aKetten; }
    [[nodiscard]] const CCccKette& Arbeitskette() const { return m_Arbeit; }

    // Complete variations of the current coupling and of all finished ones.
    std::uint32_t m_nVariationen = 0;
    std::uint64_t m_nVariationenGesamt = 0;

    // Called every 222 variations.
    std::function<void()> m_Fortschritt;
    // Called after a chain was recorded, with the list as it is now.
    std::function<void(const std::vector<CCccKette>&)> m_KettenGeaendert;

private:
    void SearchChains();
    void SearchFrom(int tiefe);
    // Takes link i out of the selection while the budget allows; 1 tells
    // the caller to unwind.
    int Retreat(int i);
    void RecordChain();

    std::shared_ptr<const CCccSchnappschuss> m_pQuelle;
    const std::atomic<bool>& m_bStop;
    CCccKette m_Arbeit;
    std::vector<CCccKette> m_aKetten;
    std::int32_t m_nBudget = 0;
    std::int32_t m_nStufe = 0;
    int m_nBesteStunden = 0;
    int m_nFortschrittZaehler = 0;  // not reset between couplings
};
