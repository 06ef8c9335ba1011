#pragma once
// CRaumOptimierung: the room optimisation. It gives rooms to the lessons of
// the current timetable without moving a lesson: it frees every room it may
// touch, assigns whole blocks of hours to one room where a lesson asks for
// it, hands out free rooms along the rooms' alternative chains, gives every
// class and teacher a preferred room per half-day, and improves single
// assignments through cheaper rooms and room exchanges. The same object
// offers the re-placement stage of the swap optimisation (ReplaceStage):
// hours whose slot has become impossible are taken out and placed anew.
//
// One cycle (Zyklus) runs the chain-assignment walk and the hand-over walk
// in a fixed order of modes at the current chain depth; Run runs two cycles,
// at depth 1 and at depth 40, and the exchange and half-day steps after them.
//
// The room rows' counter of the model (CUntRaumZeile::m_nImRaum) counts the
// hours whose room lies on the chain of the row's planned room; the steps
// here count a row's hours with room themselves (HoursWithRoom), so that a
// room taken from the wanted room's chain counts as well.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "optimiser/raumhalbtag.h"
#include "optimiser/raumschritt.h"

class COptimierung;
class CRaum;
class CStpEl;
class CUnt;
struct CUntStd;

class CRaumOptimierung {
public:
    // Marks of a room's slot entries used by the room optimisation.
    static constexpr std::uint32_t kBlockMarke = 0x400000;   // assigned as part of a block
    static constexpr std::uint32_t kGewuenscht = 0x2000000;  // wanted by another hour
    static constexpr std::uint32_t kFestMarke = 0x4000000;   // fixed by a room block, a pair or a K lesson

    // Eligible options.
    static constexpr int kOhneBereichTest = 0x01;  // the validity range's flag is not tested

    // The walk modes (CRaumSchritt::Walk options).
    static constexpr int kModusBlock = 0x01;   // blocks of two or more hours
    static constexpr int kModusK = 0x02;       // with kModusBlock: lessons with letter K
    static constexpr int kModusAlle = 0x04;    // every block

    // The chain depths.
    static constexpr int kKetteEins = 1;
    static constexpr int kKetteGanz = 40;

    CRaumOptimierung();
    virtual ~CRaumOptimierung();
    CRaumOptimierung(const CRaumOptimierung&) = delete;
    CRaumOptimierung& operator=(const CRaumOptimierung&) = delete;

    // The optimisation proper (see raumoptimierung.cpp), in the optimiser
    // context current when it starts. False when there is no room: nothing
    // was done.
    bool Run();
    // One cycle at the current chain depth: the chain-assignment walk in
    // modes 3, 1 and 0, the room blocks while the depth is 1, the marked
    // sweeps and the hand-over walk. Leaves the sweep counter at 1, the
    // marking flag at 0 and the depth as it found it.
    void Zyklus();
    // At depth 40: the half-day rooms, exchanges and cheaper rooms; always
    // the wanted-room walk.
    void ExtraPhase();
    // Lessons with letter r (all hours in one room), or K at depth 1, of at
    // least t weekly hours for t = 6 down to 2 get one room for all their
    // free hours; option 1 takes lessons with a placed double period, 0
    // those without.
    void RoomBlocks(int optionen);
    // The room block of one row (see raumoptimierung.cpp).
    void RoomBlockForRow(CUnt& unt, int zeile, int optionen);
    // The hour may get another room: a lesson whose validity range has the
    // flag 0x100 is left alone (unless option 1), fixed lessons and hours
    // only with the fixed-hours option, dislocated lessons only with the
    // dislocated option.
    [[nodiscard]] bool Eligible(const CUnt* unt, const CUntStd* std, int optionen) const;
    // False for a lesson whose validity range has the flag 0x100; else
    // Eligible of the lesson's hour at the slot.
    [[nodiscard]] bool IsRoomEligible(const CUnt* unt, int stunde, int optionen) const;
    // The half-day rooms of all classes, then of all teachers.
    void HalbtagsRaeume();
    // The minute timetable's variant: each minute placement of every lesson
    // gets a room for each of its rows without one.
    void MinutenRaeume();

    // The re-placement stage of the swap optimisation (raumersetzen.cpp):
    // with strict evaluation and the teachers' two day-request weights at
    // their reference values, every lesson that cannot stay re-places its
    // impossible hours; then the evaluation is as before.
    void ReplaceStage(COptimierung& opt);

    // The count of rooms at the start of the run.
    int m_nRaeume = 0;
    // How many rooms of an alternative chain a step may look at: 1 or 40.
    int m_nKettenTiefe = kKetteEins;
    // The sweep counter: the chain assignment's tolerance (3, 2, 1) and the
    // room blocks' hour threshold (6 down to 2).
    int m_nDurchlauf = 1;
    // The marking flag: while set, a refused chain room at an occupied slot
    // gets the wanted mark (read by CSetzVersuch::IstFrei through the
    // optimiser's services).
    int m_nMarkierung = 0;
    // While set, a half-day room is taken at the first cheap room.
    bool m_bBlockPhase = false;
    // While set, the half-day rooms mark the slots of their element.
    bool m_bElementMarken = false;
    // "Auch fixierte Stunden optimieren", "Auch dislozierte Stunden optimieren".
    bool m_bFixierte = true;
    bool m_bDislozierte = true;
    // The capacity check of the room choice, taken over at the start.
    bool m_bKapazitaet = false;
    // Exchanges tried and done.
    int m_nTauschVersuche = 0;
    int m_nTauschDurchgefuehrt = 0;

    // The walkers: chain assignment, cheaper room, exchange, wanted room,
    // hand-over; and the element walker of the half-day rooms.
    std::unique_ptr<CRaumSchritt> m_pKette;
    std::unique_ptr<CRaumSchritt> m_pBilliger;
    std::unique_ptr<CRaumSchritt> m_pTausch;
    std::unique_ptr<CRaumSchritt> m_pWunsch;
    std::unique_ptr<CRaumSchritt> m_pUebergabe;
    // The walker set on the occupant of a room.
    std::unique_ptr<CRaumSchritt> m_pBesetzer;
    CElementHalbtag m_Halbtag;

    // The room is the home room of a class or teacher.
    [[nodiscard]] bool IstStammraum(const CRaum* raum) const;
    // The class or teacher the row of the lesson is linked to; null when none.
    [[nodiscard]] CStpEl* Verknuepft(const CUnt& unt, int zeile) const;
    // Forgets what a run derived from the lessons and elements: the row
    // links, the home rooms and the half-day rooms (a run starts with it).
    void Vergessen();

private:
    // Run's preparation: the row links, the room marks, the rooms freed.
    void VerknuepfeZeilen();
    void MarkenZuruecksetzen();
    void RaeumeFreigeben();
    // Refreshes the views with the hint and lets waiting messages run.
    static void Auffrischen(int hint);

    // The home rooms of the classes and teachers.
    std::set<const CRaum*> m_Stammraeume;
    // Per lesson one entry per room row: the class whose home room is the
    // row's wanted room, or the teacher whose home room is its planned room.
    std::map<const CUnt*, std::vector<CStpEl*>> m_Verknuepfung;
};

// The lesson is fixed (letter X, or every placement counts as fixed).
[[nodiscard]] bool RaumOptFixiert(const CUnt& unt);

// The room optimiser of the current optimiser context (optimiser/optkontext.h).
CRaumOptimierung& TheRaumOptimierung();
