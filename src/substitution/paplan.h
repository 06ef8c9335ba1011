#pragma once
// CPaPlan: the break-supervision plan of the break-supervision window, one
// program-wide object. It knows the grid control that shows the plan of its
// current element (a teacher or a corridor), the print font and page
// layout, the print data, the kind of its window and the layout switch
// (upright or across), and the current corridor and teacher of the
// supervision data. The window sets the refill of its grid.
//
// The supervision model itself is CPaDaten (substitution/padaten.h); the
// window's grid is CPaGrid (substitution/ui/pagrid.h).

#include <functional>
#include <memory>

#include "base/schrift.h"
#include "base/seitenlayout.h"

class CElement;
class CGridKern;

// The print list and print record of the plan, kept by the printing code.
class CPaDruckAblage {
public:
    virtual ~CPaDruckAblage() = default;
};

class CPaPlan {
public:
    static constexpr char kLehrer = 'L';
    static constexpr char kGang = 'H';

    CPaPlan() = default;
    CPaPlan(const CPaPlan&) = delete;
    CPaPlan& operator=(const CPaPlan&) = delete;

    // Refills the grid for the current element (the window's refill).
    void Fuellen() const
    {
        if (m_fnFuellen) m_fnFuellen();
    }
    // The plan goes back to the element: current element and refill.
    void SetElement(CElement* element)
    {
        m_pAktElement = element;
        Fuellen();
    }
    // Upright layout ("Stpl. Hoch", text 23505 line 1); across otherwise.
    [[nodiscard]] bool IstHoch() const { return !m_bQuer; }

    CGridKern* m_pGrid = nullptr;   // the grid control of the plan data; not owned
    CSchrift m_DruckSchrift;
    std::unique_ptr<CSeitenLayout> m_pLayout;   // made by the first print
    std::unique_ptr<CPaDruckAblage> m_pDruck;   // print list and print record
    CElement* m_pAktElement = nullptr;
    bool m_bDruckt = false;        // a print dialog or printout is running
    bool m_bDruckLaeuft = false;   // the printout of the grid view is running
    char m_cArt = kLehrer;         // kind letter of the window
    int m_nDruckAnzahl = 0;        // printed plan columns (upright) or rows (across)
    bool m_bQuer = false;          // layout switch
    CElement* m_pAktGang = nullptr;     // current corridor of the supervision data
    CElement* m_pAktLehrer = nullptr;   // current teacher of the supervision data
    std::function<void()> m_fnFuellen;
};

// The program's break-supervision plan.
CPaPlan& ThePaPlan();

// The teacher's break supervisions over all corridors (deleted corridors
// left out), entries of the active planning period: kind 1 the sum of their
// minutes; kind 3 those on the weekday of day number `wert` plus the
// supervision substitutions the teacher gives that day; any other kind the
// number of supervisions.
[[nodiscard]] int GetPaAnzahl(const CElement& lehrer, int art, int wert);
// The same for a plan's printing.
[[nodiscard]] int GetPaAnzahl(const CPaPlan& plan, const CElement& lehrer, int art, int wert);
