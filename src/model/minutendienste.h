#pragma once
// What the lessons' placement code needs of the minute timetable. The minute
// planner and the timetable display live in higher layers and keep their
// own minute data; the one that runs the minute timetable registers itself
// here. While none is registered, the minute branches of the placement code
// register nothing and find every minute span free.

class CRaum;
class CStpEl;
class CUnt;
struct CUntStd;

class IMinutenDienste {
public:
    virtual ~IMinutenDienste() = default;
    // The minute planner's registration of the lesson's minute placements,
    // and their removal.
    virtual void Eintragen(CUnt& unt) = 0;
    virtual void Austragen(CUnt& unt) = 0;
    // The element's minute slot of the placement takes the fixed mark.
    virtual void SetFix(CStpEl& element, const CUntStd& std, bool fixiert) = 0;
    // The element is free for the span of `laenge` from `beginn` on `tag`.
    [[nodiscard]] virtual bool IstFrei(const CStpEl& element, int tag, int beginn, int laenge) const = 0;
    // The room may take the lesson's minute placement.
    [[nodiscard]] virtual bool RaumPruefen(const CUnt& unt, const CRaum& raum, const CUntStd& std) const = 0;
    // After the occupancy of a new current range was rebuilt: the planner
    // restores the two values it saved.
    virtual void WerteWiederherstellen() = 0;
    // After the data were read: the minute timetable recomputes its defaults
    // (step values, the days' first start and last end, the earliest start
    // and latest end of the school day from the slot times when unset) and
    // the elements' minute data.
    virtual void InitMinutStp() {}
};

// Registers the services (null: none); returns the ones registered before.
IMinutenDienste* SetMinutenDienste(IMinutenDienste* dienste);
// The registered services, or null.
IMinutenDienste* GetMinutenDienste();
