#pragma once
// The planning windows (planning dialog, planning timetable, minute
// planning dialog): the frame CChildFramePlanung with the planning grid of
// its descriptor, its planning commands and the grid view between the form
// view with its pages above and the magnifier pane below, opened through the descriptors "Pd", "Ps" and "Pm"
// by commands 30027 and 30028.

#include <memory>

#include "app/ui/mdichild.h"

class CBefehlsWeg;
class CFensterPlanung;
class CPDlg;
class CPDlgBefehle;
class CPDlgFlex;
class CPDlgFrm;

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
    [[nodiscard]] CPDlgFrm* GetForm() const { return m_pForm; }
    // The program's keys that reach the window as commands: F7 fixes the
    // hour at the grid's current cell; Alt+Right and Alt+Left move the
    // current cell one day later or earlier.
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] CPDlgBefehle* GetBefehle() const { return m_pBefehle.get(); }

private:
    void GridSchliessen();

    std::unique_ptr<CPDlg> m_pGrid;
    std::unique_ptr<CPDlgBefehle> m_pBefehle;  // the window's planning commands on the grid
    CPDlgFlex* m_pSicht = nullptr;  // panes of the splitter
    CPDlgFrm* m_pForm = nullptr;
};

// Registers the frame class, the openers of the three descriptors and the
// commands 30027 and 30028.
void PlanungsFensterAnmelden(CBefehlsWeg& weg);
