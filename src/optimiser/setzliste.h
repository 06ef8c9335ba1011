#pragma once
// CSetzListe: the placement engine of a plan variant. One pass builds the
// list of lessons with open hours, most difficult first, and places block
// after block of them at the slot the evaluation rates cheapest, until the
// pass has placed its share of units (one hour of one class). A block with
// no possible start is given up for the variant and logged; its hours stay
// open for the stages that place it whole.

#include <cstdint>
#include <unordered_map>
#include <vector>

class COptimierung;
class CUnt;
class CUntFolg;

class CSetzListe {
public:
    struct CKandidat {
        CUnt* m_pUnt = nullptr;
        std::int32_t m_nSchluessel = 0;  // difficulty key
        std::int16_t m_nBlockLaenge = 1;
        std::uint8_t m_nBloecke = 1;
        CUntFolg* m_pFolge = nullptr;  // a course band or kind-'3' sequence placed as one
    };
    // Difficulty added for a group's lead and for each further lesson.
    static constexpr int kGruppeLeitung = 2000;
    static constexpr int kGruppeWeitere = 200;
    static constexpr int kGruppeMax = 30000;
    static constexpr int kGruppeAufgabe = 10000;

    static constexpr int kUnmoeglich = 15000;
    static constexpr int kKeinSlot = 20000;
    static constexpr int kAbbruch = 100;

    // One pass placing at most about n units; the hours (units) placed, or
    // 100 when the run is stopped.
    int PlaceLessons(COptimierung& opt, int n);
    // Every still open hour of every lesson at its cheapest slot: the double
    // periods and blocks the lesson asks for whole (the hours of one that
    // finds no slot stay open), the other hours one by one.
    void PlaceRemaining(COptimierung& opt);
    // The best start slot for a block of length L over the scores (index =
    // slot 1..N); 0 when none is rated possible. Among equal scores the
    // earliest wins, except that every tenth tie of the run takes the later
    // slot.
    int FindBestStd(const std::vector<int>& werte, int laenge);
    // A new variant: nothing given up, nothing reported.
    void NeueVariante();
    // A new run: the tie counter and the pass counters are cleared.
    void NeuerLauf();

    [[nodiscard]] int Verzichtet(const CUnt& unt) const;
    // The candidates of the pass: the lessons of every course band and
    // kind-'3' sequence with at least two lessons to place form one
    // candidate (difficulty: lead + 2000, + 200 for each further lesson, at
    // most 30000); every other lesson with open hours is one. The list is
    // ordered by descending difficulty (equal ones keep their order).
    void PrepareBandKandidaten();
    // The group's members that take part (not deleted, with hours).
    [[nodiscard]] static std::vector<CUnt*> GruppenMitglieder(const CUntFolg& folge);
    // Block length and count of a band: the largest block of its lessons.
    void BandBlockLaenge(const CUntFolg& folge, int& laenge, int& anzahl);
    [[nodiscard]] int BesterWert() const { return m_nBest; }
    [[nodiscard]] int Gleichstand() const { return m_nGleich; }
    [[nodiscard]] long long Platzierungen() const { return m_nPlatzierungen; }
    // The placements of a variant computed beside the run count as the run's.
    void PlatzierungenUebernehmen(long long anzahl) { m_nPlatzierungen += anzahl; }

    std::vector<CKandidat> m_aKandidaten;
    int m_nGesetzteEinheiten = 0;  // units placed in the pass (+20 per given-up lesson)
    int m_nGesetzteStunden = 0;    // units placed by Setzen
    int m_nGrenze = 0;             // the pass limit
    int m_nGleich = 0;             // ties over the plan variant (0..9)
    bool m_bKandidatenFertig = false;

private:
    void PlaceCandidates(COptimierung& opt);
    void TryPlace(COptimierung& opt, CKandidat& kandidat);
    void TryPlaceGroup(COptimierung& opt, CKandidat& kandidat);
    void InsertKandidat(const CKandidat& kandidat);
    // Rates the lesson at every slot for a block of the length.
    void Bewerte(COptimierung& opt, CUnt& unt, int laenge);
    void PlaceBlock(COptimierung& opt, CKandidat& kandidat, CUnt& unt, int laenge, int start);
    void Setzen(COptimierung& opt, CKandidat& kandidat, CUnt& unt, int laenge, int start);
    // 1 when the lesson may be placed; otherwise it is reported once.
    int ReportNotPlaceable(CUnt& unt);

    std::vector<int> m_aWerte;  // the slot scores of the lesson being placed
    std::vector<int> m_aGruppe;  // the combined scores of a group
    std::unordered_map<const CUnt*, int> m_Verzichtet;
    const CUnt* m_pGemeldet = nullptr;
    int m_nBest = kKeinSlot;
    long long m_nPlatzierungen = 0;
};
