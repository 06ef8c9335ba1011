#pragma once
// CSpaltenBewertung: the lessons that a group of classes (the classes of one
// lesson) holds at one slot form a column; moving a lesson coupled over
// several classes means moving its whole column. For every pair of slots
// (r, c) the score matrix M holds how good it would be to move the column of
// r to c; the search for swap partners (CSuchMatrix) walks it.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "optimiser/freiweg.h"
#include "optimiser/slotwert.h"
#include "optimiser/zeilenspeicher.h"

class CBewertung;
class CKla;
class CLe;
class CStpEl;
class CRechenFaeden;
class CUnt;

// The square score matrix: (N + 1) x (N + 1) records, row and column 0
// unused. M[r][c] is the score of the column of slot r moved to slot c.
class CBewMatrix {
public:
    void Dimensionieren(int stunden);
    [[nodiscard]] int Stunden() const { return m_nN; }
    [[nodiscard]] CSlotWert& At(int r, int c) { return m_a[Index(r, c)]; }
    [[nodiscard]] const CSlotWert& At(int r, int c) const { return m_a[Index(r, c)]; }
    [[nodiscard]] int Wert(int r, int c) const { return At(r, c).m_nWert; }

private:
    [[nodiscard]] std::size_t Index(int r, int c) const
    {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(m_nN + 1) + static_cast<std::size_t>(c);
    }
    int m_nN = 0;
    std::vector<CSlotWert> m_a;
};

class CSpaltenBewertung {
public:
    CSpaltenBewertung();
    CSpaltenBewertung(CSpaltenBewertung&&) noexcept;
    CSpaltenBewertung& operator=(CSpaltenBewertung&&) noexcept;
    ~CSpaltenBewertung();

    // Builds the column base scores and the matrix for the group of the
    // lesson's classes; returns the total of the column evaluations.
    int RateGroup(CUnt& unt);
    // The lesson's classes, in list order, become the group.
    void CopyGroup(const CUnt& unt);
    // Every class of the lesson belongs to the group and none of them holds
    // several lessons at the slot; false for lessons without classes, for
    // lessons whose validity range carries flag 0x100 and for lessons of a
    // course band (they move only together).
    [[nodiscard]] bool FitsGroup(const CUnt& unt, int stunde) const;

    void RateBase();
    void RateColumn(int eigen, int optionen);
    void BuildMatrix();
    bool SeenUnt(CUnt* unt);
    bool SeenTeachers(const CUnt& unt);

    // The value of each lesson's hour at its slot, each lesson rated over
    // the week from a cleared row (as a swap chain's moves are rated before
    // and after they move), in the worker threads; the run's own evaluation
    // rates the last one, and so ends as if it had rated them one after the
    // other. False when they must be rated one after the other: then
    // nothing was rated.
    bool WerteGetrennt(const std::vector<std::pair<CUnt*, int>>& stunden, std::vector<int>& werte);

    [[nodiscard]] const CBewMatrix& Matrix() const { return m_M; }
    [[nodiscard]] CBewMatrix& Matrix() { return m_M; }
    [[nodiscard]] const CSlotZeile& Basis() const { return m_aS0; }
    // The rows kept between the matrices of a walk of swap steps.
    [[nodiscard]] CZeilenSpeicher& Zeilen() { return m_Zeilen; }
    // The classes of the current group (the search copies them for its gap
    // conflicts).
    [[nodiscard]] const std::vector<CKla*>& Gruppe() const { return m_apGruppe; }

    bool m_bModusA = false;  // every column is evaluated, even a closed one
    bool m_bModusB = false;  // each lesson only at its own slot
    bool m_bHalten = false;  // the swap object's hold flag: no can-not-stay marks
    int m_nAusgeschlossen = 0;  // mode A: the slot whose column gets no lesson mark
    int m_nSumme = 0;        // total of the column evaluations
    long m_nGetrennt = 0;    // matrices whose rows were rated in several threads
    long m_nBehalten = 0;    // rows taken from the row store instead of rated

private:
    // One row's evaluation of the column's entries.
    struct CZeilenLauf {
        std::vector<CUnt*>& m_apGesehen;  // lessons met in the column
        int m_nSumme = 0;
        bool m_bGefunden = false;  // the column holds a lesson
    };
    static void RateEntry(CBewertung& bew, CZeilenLauf& lauf, CKla& kla, int optionen, CFreiWeg* weg,
                          const CSlotZeile* basis);
    // The column's entries rated into the evaluation's row, class after
    // class, with the classes' free-slot walks (when given); the lessons
    // met go to `gesehen`.
    [[nodiscard]] CZeilenLauf SpalteBewerten(CBewertung& bew, std::vector<CUnt*>& gesehen, std::vector<CFreiWeg>* wege,
                                             int optionen) const;
    // RateColumn in its two steps: the column's lessons taken out and put
    // back, then its entries rated. Putting them back reserves no room, so
    // the rooms are not cleared again where they are known to be free.
    void SpalteZuruecklegen(int eigen, bool raeumeFrei = false);
    // The same, telling the row store (when given) when putting the column
    // back changed what its rows read.
    void SpalteZuruecklegenGemerkt(int eigen, CZeilenSpeicher* speicher, bool raeumeFrei);
    // What putting the column back may change: its lessons' entries at the
    // slot, their rooms and the slot marks of their classes and teachers.
    void SpalteStaende(int eigen, std::vector<std::uintptr_t>& staende) const;
    void RateColumnEntries(int eigen, int optionen);
    // The lesson of the class's slot that its own row rates impossible
    // cannot stay there.
    void KannNichtBleibenMarken(int eigen, const CSlotWert& eigenWert);
    // The rows are rated in several threads (see BuildMatrix).
    [[nodiscard]] int Faeden() const;
    [[nodiscard]] bool ZeilenGetrenntMoeglich();
    // The modes and settings under which each row is rated from the plan
    // alone (rows may then also be kept from one matrix to the next, see
    // CZeilenSpeicher).
    [[nodiscard]] bool ZeilenEinzelnMoeglich() const;
    void BuildMatrixGetrennt(int faeden, CZeilenSpeicher* speicher);
    // The last rated row of BuildMatrixGetrennt, by the run's own
    // evaluation: its row into the matrix, its total into m_nLetzteSumme.
    void LetzteZeile(int letzte, std::vector<CFreiWeg>& wege);
    // The worker threads for `faeden` workers, made on first use, their
    // evaluations set as workers of the run's `bew`.
    CRechenFaeden& Arbeiter(int faeden, const CBewertung& bew);

    std::vector<CKla*> m_apGruppe;
    CSlotZeile m_aS0;
    CBewMatrix m_M;
    std::vector<CUnt*> m_apUnt;  // lessons met in the current column
    std::vector<const CUnt*> m_apZurueckgelegt;  // lessons of the column put back (SpalteZuruecklegen)
    std::vector<CLe*> m_apLe;    // teachers met in the current column
    bool m_bGefunden = false;    // the column holds a lesson
    // The free-slot walks of the group's classes (in group order), kept while
    // the rows of one matrix are rated one after the other: the rows change
    // no class's records (a column's lessons are put back where they stood).
    std::vector<CFreiWeg> m_aFreiWege;
    bool m_bFreiWege = false;
    std::vector<std::vector<CFreiWeg>> m_aFreiWegeFaeden;  // the same per worker (BuildMatrixGetrennt)
    std::vector<std::vector<CUnt*>> m_aGesehenFaeden;      // lessons met in a row, per worker
    // BuildMatrixGetrennt's rows, kept to spare allocations: the rows rated,
    // those the workers rate, their totals, and the column states before and
    // after putting a column back.
    std::vector<int> m_aGetrenntZeilen;
    std::vector<int> m_aGetrenntFrisch;
    std::vector<int> m_aGetrenntSummen;
    std::vector<std::uint8_t> m_aGetrenntFrischBits;
    std::vector<std::uintptr_t> m_aStaendeVorher;
    std::vector<std::uintptr_t> m_aStaendeNachher;
    std::vector<const CStpEl*> m_apGeprueft;  // classes and teachers whose marks were looked at
    int m_nLetzteSumme = 0;
    std::unique_ptr<CRechenFaeden> m_pFaeden;  // the worker threads, made on first use
    CZeilenSpeicher m_Zeilen;
};

// The column evaluation of the swap optimiser of the current optimiser context.
CSpaltenBewertung& TheSpaltenBewertung();
