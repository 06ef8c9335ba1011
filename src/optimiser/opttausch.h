#pragma once
// COptTausch: the swap stages of a plan variant, selected by a stage code:
// bit 0x80 single hours, 0x40 class couplings, 0x20 double hours, each in
// three sub-steps of which the second swaps away the worst-rated hour of a
// class ("Klasp"); 0x08 moves teachers' day requests, 0x10 makes the
// teachers' day-request costs of codes 2 and 3 free; bit 0x01 (and a stop)
// ends the stage with the re-placement of the failure log and the placement
// of the hours still open.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimiser/tauschspeicher.h"

class COptimierung;
class CUnt;

class COptTausch {
public:
    static constexpr int kEinzel = 0x80;
    static constexpr int kKopplung = 0x40;
    static constexpr int kDoppel = 0x20;
    static constexpr int kTagKostenAus = 0x10;
    static constexpr int kTagVerschieben = 0x08;
    static constexpr int kNachsetzen = 0x01;

    // The parameters of one stage kind.
    struct CStufenSatz {
        char m_cArt;                      // '1' single hours, 'M' couplings, 'D' double hours
        int m_nAnzahl;                    // sub-steps
        std::array<std::uint8_t, 3> m_aKlasp;  // worst-hour mode of each sub-step
        std::array<int, 3> m_aGrenze;     // weight limit of each sub-step
    };
    [[nodiscard]] static const CStufenSatz& StufenSatz(int code);

    void RunStage(COptimierung& opt, int code);
    // The class-pair pre-pass of the swap phase: the first validity range
    // becomes current; with option bit 0 only when it is the whole year
    // without sub-ranges, counting the calls; then one worst-hour sub-step
    // over the lessons, single hours and couplings by turns.
    void KlaspVorlauf(COptimierung& opt, int option);

    // Each stage runs its first sub-step only.
    bool m_bEinSchritt = false;
    int m_nSchalter1 = 0;
    int m_nSchalter2 = 0;
    // The lines the stages collected (written to the log on request):
    // the trace of the swaps and the stage summaries.
    std::vector<std::string> m_aZeilen1;
    std::vector<std::string> m_aZeilen2;

    // Swaps carried out over the run's stages, those of worst hours among them.
    [[nodiscard]] int Tausche() const { return m_nTausche; }
    [[nodiscard]] int KlaspTausche() const { return m_nKlaspTausche; }
    // Calls of the pre-pass (cleared at the start of each plan variant).
    int m_nKlaspZaehler = 0;

private:
    void RunStufe(COptimierung& opt, int code);
    // One sub-step (from 1) over all plannable lessons.
    void Stufe(COptimierung& opt, const CStufenSatz& satz, int schritt);
    // The decision of a sub-step for one lesson; the swaps done.
    int TauschLesson(COptimierung& opt, CUnt& unt, char art, bool klasp, int schritt);
    // The tries of the lesson with a weight (the loss a swap may cost);
    // the swaps kept.
    int TryTausch(COptimierung& opt, CUnt& unt, char art, int gewicht);
    // One swap of the lesson: the best exchange of the score matrix over
    // its classes is carried out and kept when the moved lessons rate
    // better at their new slots, or worse by less than the loss allowed.
    // 1 when a swap was kept.
    int TauschEinmal(COptimierung& opt, CUnt& unt, char art, int verlust);
public:
    // The tries of one swap attempt, from the controller's swap strength.
    [[nodiscard]] static int Versuche(const COptimierung& opt);
    // The weight of the second attempt of a sub-step (0: none).
    [[nodiscard]] static int ZweitGewicht(const COptimierung& opt, char art, int schritt);
private:
    // The worst-hour swap of the lesson's classes: the worst-rated hour is
    // moved even if it pushes a lesson of other classes out of a teacher's
    // slot, which is then swapped away (CheckKlasp); kept only when every
    // lesson arrived and the whole gains. 1 when kept.
    int TryKlasp(COptimierung& opt, CUnt& unt, char art);
    // After a chain: a lesson pushed out is swapped away, or everything is
    // taken back. True when nothing is left pushed out.
    bool CheckKlasp(COptimierung& opt, char art);
    bool SwapAwayKlasp(COptimierung& opt, char art);
    // The search from a fixed start slot (0: the matrix's own choice).
    bool SucheKette(COptimierung& opt, CUnt& unt, char art, int start, CTauschKette& kette, int verlust);
    [[nodiscard]] bool Spur(const COptimierung& opt) const;

    CTauschSpeicher m_Speicher;
    std::vector<std::string> m_aSpur;  // trace lines of the running sub-step
    int m_nTausche = 0;
    int m_nKlaspTausche = 0;
    bool m_bWechsel = false;  // the pre-pass's alternation
    // The lesson whose score matrix is current: its last try found no
    // chain, so nothing moved since the matrix was built and a further try
    // of the same attempt searches the same matrix again.
    const CUnt* m_pMatrixVon = nullptr;
    // The chain last carried out and taken back on the current matrix, and
    // what it gave: a further try that finds it again (with a larger loss
    // allowed) knows whether it keeps it without carrying it out.
    struct CZurueckgenommen {
        std::vector<CTauschZug> m_aZuege;
        bool m_bVollstaendig = false;
        int m_nGewinn = 0;
        int m_nGeteilt = 0;        // the blocks of the moved lessons standing split after it
        bool m_bKollision = false;  // the run's collision mark after taking it back
    };
    std::optional<CZurueckgenommen> m_Zurueckgenommen;
};
