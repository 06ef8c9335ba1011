#pragma once
// COptErgebnisse: the result rows of a run (one per plan variant of the
// series, the ten best plans, the current and the best result) and the
// saved placements behind them. A saved placement (CPlanAbbild) keeps, for
// every lesson of the run in list order, the slot, the fixed and half flags
// and the rooms of each weekly period, the lesson's flag 'a' and its chosen
// validity-range alternative, as flat arrays laid out once per run: saving
// and copying a plan allocates nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class COptimierung;
class CRaum;
class CSchulZuordnung;
class CUnt;

// One result row; lower is better. 999999 marks an empty row.
struct COptErgebnis {
    static constexpr std::int32_t kLeer = 999999;

    std::int32_t m_nBewertung = 0;
    std::int32_t m_nHohlstunden = 0;
    std::int32_t m_nKernzeitverletzungen = 0;
    std::int32_t m_nNichtVerplant = 0;

    [[nodiscard]] bool IstLeer() const { return m_nBewertung == kLeer; }
    [[nodiscard]] static COptErgebnis Leer() { return {kLeer, 0, 0, 0}; }
    friend bool operator==(const COptErgebnis&, const COptErgebnis&) = default;
};

// The placement of every lesson of a run.
struct CPlanAbbild {
    std::vector<std::int16_t> m_aStunden;   // per weekly period: the slot, 0 = not placed
    std::vector<std::uint8_t> m_aFlags;     // per weekly period: entry flags 0x01, 0x20, 0x40
    std::vector<std::uint8_t> m_aMarken;    // per weekly period: the time check's mark K (not compared)
    std::vector<CRaum*> m_apRaeume;         // per weekly period: one room per room row
    std::vector<std::uint8_t> m_aFlagA;     // per lesson: flag 'a'
    std::vector<int> m_aAlternative;        // per lesson: the chosen range alternative
};

class COptErgebnisse {
public:
    static constexpr int kVarianten = 20;
    static constexpr int kBeste = 10;
    // Reset groups.
    static constexpr int kGruppeVarianten = 1;
    static constexpr int kGruppeBeste = 2;
    static constexpr int kGruppeAktuell = 3;
    static constexpr int kGruppeBest = 4;

    // Lays the saved placements out for the lessons (the run's lesson
    // list); every saved placement is empty.
    void Alloc(const std::vector<CUnt*>& unterrichte);
    // Rows to their empty values; the loaded plan is 0.
    void Init(int plaeneJeSerie);
    void Reset(int gruppe, int plaeneJeSerie);

    // The current placement of every lesson becomes the current saved plan.
    void SaveAllLessons() { TakeFrom(m_AktuellPlan); }
    // The current saved plan equals best plan n (n = -1: any stored plan).
    [[nodiscard]] bool IsKnownPlan(int n) const;
    // Enters the current row and plan among the ten best (strictly better
    // values move ahead; an equal value goes behind; a known plan is not
    // entered again). Returns the row it took, or -1.
    int InsertBest();
    // The current row and plan take the place of best plan `alt` among
    // the ten best, sorted in as InsertBest sorts; the row it took, or -1.
    int BestErsetzen(const CPlanAbbild& alt);
    // Best plan n into the timetable, or the timetable into best plan n.
    void RestorePlan(int n) { ApplyTo(m_aPlaene[static_cast<std::size_t>(n)]); }
    void StorePlan(int n) { TakeFrom(m_aPlaene[static_cast<std::size_t>(n)]); }
    // Loads best plan n into the timetable (m not -1: the timetable is
    // first kept as plan m); false when row n is empty. The planning
    // structures are rebuilt and the views redrawn.
    bool LoadPlan(COptimierung& opt, int n, int m);

    // The placement of every lesson into a saved plan and back. ApplyTo
    // gives every period the slot, the fixed and half flags, the time
    // check's mark and the rooms the plan holds; a room another lesson holds at the slot although the
    // plan gave it to this period is chosen again.
    void TakeFrom(CPlanAbbild& abbild) const;
    void ApplyTo(const CPlanAbbild& abbild) const;
    // Two saved plans are the same placement (rooms compared as sets).
    [[nodiscard]] bool Gleich(const CPlanAbbild& a, const CPlanAbbild& b) const;

    [[nodiscard]] const std::vector<CUnt*>& Unterrichte() const { return m_apUnt; }
    // The stores are laid out for exactly these lessons with their current
    // weekly periods and room lines (Alloc was called for them since).
    [[nodiscard]] bool AngelegtFuer(const std::vector<CUnt*>& unterrichte) const;

    // The results of a run on a copy of the school (optimiser/optlauf.h)
    // for the school: rows and saved placements as the run left them, each
    // lesson and room of the copy replaced by the school's.
    void Uebernehmen(const COptErgebnisse& kopie, const CSchulZuordnung& zuordnung);
    // A saved placement of the copy with the school's rooms.
    [[nodiscard]] static CPlanAbbild Uebersetzt(const CPlanAbbild& kopie, const CSchulZuordnung& zuordnung);

    std::array<COptErgebnis, kVarianten> m_aVarianten{};
    std::array<COptErgebnis, kBeste> m_aBeste{};
    COptErgebnis m_Aktuell;
    COptErgebnis m_Best = COptErgebnis::Leer();
    int m_nGeladen = 0;
    int m_nMinimumVariante = 0;

    std::array<CPlanAbbild, kBeste> m_aPlaene;
    CPlanAbbild m_AktuellPlan;  // the current slot
    CPlanAbbild m_StartPlan;    // the start plan of the series
    CPlanAbbild m_BestPlan;     // the best plan of the series

private:
    [[nodiscard]] CPlanAbbild Leer() const;
    // The weekly period of lesson i the plan holds at the slot, or -1.
    [[nodiscard]] std::ptrdiff_t PlanStunde(const CPlanAbbild& abbild, std::size_t i, int slot) const;
    // Lesson i leaves the slots the plan does not hold it at (and rooms
    // the plan does not give it), and enters the plan's slots and rooms.
    void Verlassen(const CPlanAbbild& abbild, std::size_t i) const;
    void Betreten(const CPlanAbbild& abbild, std::size_t i) const;

    std::vector<CUnt*> m_apUnt;
    std::vector<std::size_t> m_aStdAnfang;   // per lesson (and one beyond): first weekly period
    std::vector<std::size_t> m_aRaumAnfang;  // per weekly period (and one beyond): first room
};
