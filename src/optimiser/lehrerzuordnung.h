#pragma once
// CLehrerZuordnung: the teacher assignment during the optimisation. Lines
// whose teacher is the placeholder "?", lines flagged for assignment and
// lessons whose teacher may be replaced keep a list of candidate teachers;
// before such a lesson is placed, every candidate is priced by the
// lesson's placement, the teachers' workload and capacity and the teaching
// teams, and the line takes a clearly better teacher, or the teacher swaps
// with one of the candidate's unplaced lessons.

#include <map>
#include <set>
#include <utility>
#include <vector>

class CLe;
class CUnt;

class CLehrerZuordnung {
public:
    // Swap restrictions and the switch of the school's settings.
    struct CSchalter {
        bool m_bKeine = false;        // no assignment at all
        bool m_bGleichesFach = false;  // partners teach the same class at the line
        bool m_bGleicheStunden = false;
        bool m_bGleicherJahrgang = false;
    };

    // Marks the lessons with lines open for assignment; true when some
    // lesson's teacher may be replaced.
    bool Scan();
    // Once per plan variant: the settings, the candidate lists.
    void Prepare(const CSchalter& schalter);
    void ClearLists();
    // The assignment step of one lesson before it is placed; 1 when a
    // teacher was changed. `skala` is the gain scale (100 at the start,
    // the share of hours still to place later).
    int ZuordnungOptimieren(CUnt& unt, int skala);

    // The teachers the lesson still has to assign: its lines open for
    // assignment that hold the placeholder (0 while the assignment is off).
    [[nodiscard]] int OffeneLehrer(const CUnt& unt) const;
    [[nodiscard]] bool Aus() const { return m_bAus; }
    [[nodiscard]] const std::vector<CLe*>* Kandidaten(const CUnt& unt, int zeile) const;

    // The cost functions.
    [[nodiscard]] static int WorkloadCost(const CLe& le, int last, int delta);
    [[nodiscard]] static int CapacityCost(int a, int b);
    // Two category characters (digit or letter) may be exchanged.
    [[nodiscard]] static bool KategorieVertraeglich(char a, char b);
    // An unplaced lesson of the candidate may take the line's teacher in
    // exchange: the swap restrictions in force and the category characters
    // of the two lessons allow it.
    [[nodiscard]] bool PartnerPasst(const CUnt& unt, int zeile, const CUnt& partner, int partnerZeile) const;

    bool m_bPlatzhalterZeilen = false;
    bool m_bOptUnterrichte = false;
    bool m_bGeaendert = false;  // some line's teacher differs from the one entered
    bool m_bErweitert = true;   // candidates by qualification, workload terms apply

private:
    struct CWahl {
        CUnt* m_pUnt = nullptr;
        int m_nZeile = -1;
        CLe* m_pLe = nullptr;  // the line's current teacher
    };
    struct CZug {
        CWahl m_Wahl;
        CLe* m_pNeu = nullptr;
        CUnt* m_pPartner = nullptr;
        int m_nPartnerZeile = -1;
        int m_nGewinn = 0;
        bool m_bGesetzt = false;
    };
    using CZeilenSchluessel = std::pair<const CUnt*, int>;

    int TeacherCost(const CWahl& wahl, CLe* le);
    void PriceLine(const CWahl& wahl);
    void PriceCandidate(const CWahl& wahl, CLe* le, int kostenAlt, int kostenNeu);
    void PriceMove(const CWahl& wahl, CLe* le, CUnt* partner, int partnerZeile, int gewinn);
    void DoSwap(const CWahl& wahl);
    void BuildTeams();
    [[nodiscard]] int WorkloadDelta(const CLe* le, int delta) const;
    [[nodiscard]] static int CapacityDelta(const CLe* le, const CUnt* gewinnt, const CUnt* gibt);
    [[nodiscard]] bool Offen(const CUnt& unt, int zeile) const;

    std::map<CZeilenSchluessel, std::vector<CLe*>> m_Listen;
    std::map<const CLe*, int> m_Last;  // each teacher's workload in thousandths of an hour
    std::set<CZeilenSchluessel> m_Offen;  // the lines open for assignment
    std::set<const CUnt*> m_Ersetzbar;    // lessons with such a line or a replaceable teacher
    CSchalter m_Schalter;
    CZug m_Best;
    int m_nSkala = 100;
    bool m_bAus = true;
};
