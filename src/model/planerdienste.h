#pragma once
// What the planning list needs of the automatic planner: its run state,
// its run counters, a lesson's planning data and its overload check. The
// planner lives in a higher layer and registers itself here; while none is
// registered the run state is 0 and the other calls do nothing.

class CUnt;

class IPlanerDienste {
public:
    virtual ~IPlanerDienste() = default;
    // The optimiser's run state (0: not running; 1: a run places anew).
    [[nodiscard]] virtual int LaufZustand() const = 0;
    // The planner's two run counters become 0 and its current index -1.
    virtual void LaeufeZuruecksetzen() = 0;
    // The lesson's planning data go back to their start values.
    virtual void PlanungsdatenZuruecksetzen(CUnt& unt) = 0;
    // The overload check after the planning list was sorted.
    virtual void UeberlastPruefen() = 0;
};

// Registers the planner (null: none); returns the one registered before.
IPlanerDienste* SetPlanerDienste(IPlanerDienste* dienste);
// The registered planner, or null.
IPlanerDienste* GetPlanerDienste();
