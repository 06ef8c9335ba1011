#pragma once
// COptTausch: the swap stages of a plan variant, selected by a stage code:
// bit 0x80 single hours, 0x40 class couplings, 0x20 double hours; bit 0x01
// (and a stop) ends the stage with the re-placement of the failure log and
// the placement of the hours still open.

#include <string>
#include <vector>

class COptimierung;
class CUnt;

class COptTausch {
public:
    static constexpr int kEinzel = 0x80;
    static constexpr int kKopplung = 0x40;
    static constexpr int kDoppel = 0x20;
    static constexpr int kTagVerschieben = 0x08;
    static constexpr int kTagKostenAus = 0x10;
    static constexpr int kNachsetzen = 0x01;

    void RunStage(COptimierung& opt, int code);

    int m_nSchalter1 = 0;
    int m_nSchalter2 = 0;
    // The lines the stages collected (written to the log on request).
    std::vector<std::string> m_aZeilen1;
    std::vector<std::string> m_aZeilen2;

    // Swaps carried out over the run's stages.
    [[nodiscard]] int Tausche() const { return m_nTausche; }

private:
    void RunStufe(COptimierung& opt, int code);
    // One swap attempt for the lesson: the best exchange of the score
    // matrix over its classes is carried out and kept when the moved
    // lessons rate better at their new slots. 1 when a swap was kept.
    int TryTausch(COptimierung& opt, CUnt& unt);

    int m_nTausche = 0;

};
