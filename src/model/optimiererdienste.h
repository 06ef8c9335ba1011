#pragma once
// What the lessons' placement code needs of the automatic optimisation: its
// collision tracker, the planning counters of a lesson at a slot, the lesson
// it is placing at the moment and the collision-marking mode of its placing
// attempts. The optimisation lives in a higher layer and registers itself
// here; while none is registered nothing is tracked or counted.

class CStpEl;
class CUnt;
struct CUntStd;

class IOptimiererDienste {
public:
    virtual ~IOptimiererDienste() = default;
    // The collision tracker registers the element's cell of the placement
    // (room row `zeile`, -1 for none) and evaluates it.
    virtual void Verfolgen(CStpEl& element, CUnt& unt, int stunde, CUntStd& std, int zeile, int flags) = 0;
    // The tracker's check after the placement left the element's cell.
    virtual int Pruefen(CStpEl& element, CUnt& unt, int stunde, CUntStd& std) = 0;
    // The lesson's planning counters at the slot grow (+1) or shrink (-1).
    virtual void PlanungsZaehler(CUnt& unt, int stunde, int delta) = 0;
    // The lesson the optimisation is placing at the moment, or null.
    [[nodiscard]] virtual CUnt* AktuellerUnt() const = 0;
    // The collision-marking mode of the placing attempts.
    [[nodiscard]] virtual bool KollisionsMarkierung() const = 0;
    // The slot flags of the marked classes, teachers and students are
    // recomputed (RecalcStpLists); returns its result.
    virtual int RecalcStp(int /*flags*/) { return 0; }
    // The planning structures are prepared (unless they are prepared).
    virtual void StrukturenVorbereiten() {}
    // The prepared structures become invalid and are rebuilt from scratch.
    virtual void StrukturenZuruecksetzen() {}
    // The slot flags and day words of one element are recomputed.
    virtual void ElementNeuBerechnen(CStpEl& /*element*/) {}
    // The tracker writes the lesson into the cells and takes it out again
    // itself (the plain cell bookkeeping is skipped).
    [[nodiscard]] virtual bool TraegtEin() const { return false; }
    // The data are emptied: the evaluation forgets its lesson and values.
    virtual void BewertungZuruecksetzen() {}
};

// Registers the services (null: none); returns the ones registered before.
IOptimiererDienste* SetOptimiererDienste(IOptimiererDienste* dienste);
// The registered services, or null.
IOptimiererDienste* GetOptimiererDienste();
