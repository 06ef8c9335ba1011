#pragma once
// The plan variants of one series computed side by side: each variant on
// its own copy of the school, in its own optimiser context and thread, from
// the series' start plan. A variant gives the plan it gives after the
// variants before it, so the run takes them over one after the other, in
// plan order, as if it had computed them itself; it takes each over as soon
// as it and the variants before it are done.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "optimiser/optergebnisse.h"
#include "optimiser/stufenzeiten.h"

class COptLauf;
class COptimierung;
class IOptBericht;

struct CVarianteFertig {
    COptErgebnis m_Zeile;
    CPlanAbbild m_Plan;  // with the school's rooms
    long long m_nPlatzierungen = 0;
    COptStufenZeiten m_StufenZeiten;
};

// The threads of the swap stages' score matrix for variant `plan` of
// `anzahl` computed with `faeden` variant threads on a machine of `kerne`
// cores: the first variant gets the cores the variant threads leave idle,
// every other variant one thread.
int MatrixFaedenFuerVariante(int plan, int anzahl, int faeden, int kerne);

class CVariantenNebeneinander {
public:
    // Plans 1 .. `anzahl` of the series `opt` runs on the current school:
    // makes the copies in the calling thread, then starts min(faeden,
    // anzahl) threads that compute them in plan order. `opt` is read by the
    // threads as each variant starts: the take-over changes only its results
    // and counters, none of the values a variant reads.
    CVariantenNebeneinander(const COptimierung& opt, IOptBericht& bericht, int anzahl, int faeden);
    CVariantenNebeneinander(const CVariantenNebeneinander&) = delete;
    CVariantenNebeneinander& operator=(const CVariantenNebeneinander&) = delete;
    // Lets no thread start a further variant and waits for those running.
    ~CVariantenNebeneinander();

    // Blocks until variant `plan` (from 1) is done and gives it. Empty when
    // the report made no copy of the school or a copy did not match it (the
    // run then computes its variants itself), or for a plan out of range.
    [[nodiscard]] std::optional<CVarianteFertig> Warten(int plan);

private:
    void Arbeiten();

    const COptimierung& m_Auftrag;
    std::vector<std::unique_ptr<COptLauf>> m_apLaeufe;  // empty: no copies
    std::vector<int> m_aMatrixFaeden;                   // per variant
    std::mutex m_mutex;
    std::condition_variable m_fertig;
    std::vector<char> m_abFertig;  // per variant, under m_mutex
    int m_nNaechste = 0;           // the next variant not taken, under m_mutex
    bool m_bEnde = false;          // under m_mutex: take no further variant
    std::vector<std::jthread> m_aThreads;
};
