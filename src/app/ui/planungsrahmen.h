#pragma once
// The planning windows (planning dialog, planning timetable, minute
// planning dialog): the frame CChildFramePlanung with the planning grid of
// its descriptor and the grid view between the form pane above and the
// magnifier pane below, opened through the descriptors "Pd", "Ps" and "Pm"
// by commands 30027 and 30028.

#include <memory>

#include "app/ui/mdichild.h"

class CBefehlsWeg;
class CFensterPlanung;
class CPDlg;
class CPDlgFlex;

class CChildFramePlanung : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CChildFramePlanung(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The grid's state goes back to the descriptor.
    ~CChildFramePlanung() override;

    // Creates the grid for the descriptor's kind (the planning timetable's
    // own grid for "Ps") and the three panes.
    void Aufbauen(CFensterPlanung& fenster);
    [[nodiscard]] CPDlg* GetGrid() const { return m_pGrid.get(); }
    [[nodiscard]] CPDlgFlex* GetSicht() const { return m_pSicht; }

private:
    void GridSchliessen();

    std::unique_ptr<CPDlg> m_pGrid;
    CPDlgFlex* m_pSicht = nullptr;  // a pane of the splitter
};

// Registers the frame class, the openers of the three descriptors and the
// commands 30027 and 30028.
void PlanungsFensterAnmelden(CBefehlsWeg& weg);
