#pragma once
// CTauschSpeicher: the swap store of the swap stages. A chain of up to six
// slots found by the score-matrix search is turned into the moves of the
// columns it touches (the lessons of the group's classes at each slot) and
// carried out; the store keeps the chains carried out for the current
// lesson on a stack so that they can be taken back in reverse order. In
// worst-hour mode ("Klasp") the chain may push a lesson of other classes
// out of a teacher's slot; that lesson is then swapped away by chains of
// its own classes, or everything is taken back.

#include <array>
#include <string>
#include <vector>

class COptimierung;
class CSpaltenBewertung;
class CUnt;
struct CSuchKandidat;

struct CTauschZug {
    CUnt* m_pUnt = nullptr;
    int m_nVon = 0;
    int m_nNach = 0;
    friend bool operator==(const CTauschZug&, const CTauschZug&) = default;
};

struct CTauschKette {
    std::array<int, 6> m_aStunden{};
    bool m_bDoppel = false;
    bool m_bGekreuzt = false;  // the two doubles are exchanged crosswise: one ring over all four slots
    int m_nErwartet = 0;       // the gain the search expected
    int m_nVorher = 0;         // the moved lessons' ratings before the chain ...
    int m_nNachher = 0;        // ... and after it
    std::vector<CTauschZug> m_aZuege;
};

class CTauschSpeicher {
public:
    // The most chains kept while a worst-hour lesson is swapped away.
    static constexpr int kMaxKetten = 7;

    // Starts a new lesson: no chains, no worst-hour lesson.
    void Reset();
    // The worst-rated hour of the current group: the slot whose matrix
    // diagonal is largest, usable as a start and, for double hours, the
    // first hour of a double. 0 when there is none.
    int FindKlasp(const CSpaltenBewertung& spalten, char art);
    // Builds the chain of the candidate for the lesson's group: false when a
    // column at one of its slots must not move.
    bool BuildChain(const CSpaltenBewertung& spalten, const CUnt& unt, const CSuchKandidat& kandidat,
                    CTauschKette& kette) const;
    // Carries the chain out and pushes it; the lessons pushed out of a
    // teacher's slot by it (outside the chain) are collected.
    void Apply(COptimierung& opt, CTauschKette kette);
    // Takes back every chain of the stack, newest first ("Rücktausch").
    void Rueckausch(COptimierung& opt);
    // Every move of the stack arrived and, with `klasp`, no lesson is left
    // pushed out.
    [[nodiscard]] bool Vollstaendig(bool klasp) const;
    // The real gain of the stack: the ratings before each chain less those
    // after it.
    [[nodiscard]] int Gewinn() const;
    [[nodiscard]] const std::vector<CTauschKette>& Ketten() const { return m_aKetten; }
    // The lesson pushed out of a teacher's slot and that slot.
    [[nodiscard]] CUnt* Verdraengt() const { return m_pVerdraengt; }
    [[nodiscard]] int VerdraengtStunde() const { return m_nVerdraengtStunde; }
    [[nodiscard]] bool Mehrfach() const { return m_bMehrfach; }

    // The trace text of one cell: "U=<number>  <slot> (<score>)" and
    // "-D1"/"-D2" for the hours of a double.
    [[nodiscard]] static std::string CellText(const CUnt* unt, int stunde, int wert, int doppel);
    // The trace lines of the chain: one per move and the closing line.
    void TraceChain(const CSpaltenBewertung& spalten, const CTauschKette& kette, int modus,
                    std::vector<std::string>& zeilen) const;

private:
    void Ziehen(const std::vector<CTauschZug>& zuege, bool zurueck);
    void FindVerdraengt(const CTauschKette& kette);

    std::vector<CTauschKette> m_aKetten;
    CUnt* m_pVerdraengt = nullptr;
    int m_nVerdraengtStunde = 0;
    bool m_bMehrfach = false;  // more than one lesson was pushed out
};
