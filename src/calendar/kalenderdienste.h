#pragma once
// What the calendar's day change asks of the layers above it: the
// substitution manager's mark of a period switch under way and its counting
// day, the substitution masks' grids around a switch, the main toolbar, the
// calendar form's day caption and the stored planning view's day. The
// substitution planning and the interface register it; without one a day
// change switches the period and refreshes the views alone.

#include <string_view>

class IKalenderDienste {
public:
    virtual ~IKalenderDienste() = default;

    // The mark of a period switch started by a day change (or by the start of
    // the planning).
    [[nodiscard]] virtual bool PeriodenWechselLaeuft() const = 0;
    virtual void SetPeriodenWechsel(bool an) = 0;
    // Suspends (true) or resumes the substitution masks' grids; forgets the
    // active substitution mask when suspending for a period switch.
    virtual void SperreVtrMasken(bool sperren) = 0;
    // The main toolbar is rebuilt after a period switch.
    virtual void UpdateToolbars() = 0;
    // The substitution counters follow a change of day.
    virtual void CheckZaehlerTag(int alterTag, int neuerTag) = 0;
    // The open calendar form's day caption; false when it has none.
    [[nodiscard]] virtual bool HatTagesTitel() const = 0;
    virtual void SetTagesTitel(std::string_view text) = 0;
    // The day of the stored planning view ("Vp"); 0 without one.
    [[nodiscard]] virtual int GetPlanungsTag() const = 0;
};

IKalenderDienste* GetKalenderDienste();
IKalenderDienste* SetKalenderDienste(IKalenderDienste* dienste);
