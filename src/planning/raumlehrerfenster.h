#pragma once
// The room window and the teacher window: each planning grid holds at most
// one of each, working on that grid (CPDlg::GetRaumFenster); the school
// holds the room window the substitution planning opens without a grid
// (TheRaumFenster). The interface registers the factory of their widgets;
// without one (batch runs, tests) a window works without widgets. Opening,
// closing and the room changes of the planning grid that the windows use are
// CPDlg's (OpenRaumFenster, OpenLehrerFenster, CloseRoomWindows,
// AssignRoomToLine, RemoveRoomAtSlot).

#include <functional>
#include <memory>

class CRaumZuordnungDlg;
class IRaumZuordnungSicht;

struct CRaumFensterHalter {
    CRaumFensterHalter();
    ~CRaumFensterHalter();
    CRaumFensterHalter(const CRaumFensterHalter&) = delete;
    CRaumFensterHalter& operator=(const CRaumFensterHalter&) = delete;

    std::unique_ptr<CRaumZuordnungDlg> pRaum;    // the room window
    std::unique_ptr<CRaumZuordnungDlg> pLehrer;  // the teacher window
};
// The current school's room window without a planning grid (substitution
// planning's).
CRaumFensterHalter& TheRaumFenster();

// The factory of a window's widgets.
using RaumSichtFabrik = std::function<std::unique_ptr<IRaumZuordnungSicht>(CRaumZuordnungDlg&)>;
void SetRaumSichtFabrik(RaumSichtFabrik fabrik);

// Saves the rectangle of the room window (else of the teacher window) in the
// views settings ("ScheduleDlgRoom"/"WinSize"), then deletes both windows;
// without a holder the current school's.
void CloseRoomWindows(CRaumFensterHalter& halter);
void CloseRoomWindows();
// The grid has a room or teacher window.
class CPDlg;
[[nodiscard]] bool RaumFensterAmGrid(const CPDlg* grid);
// The stored rectangle; the default one when none is stored.
[[nodiscard]] struct CRect RaumFensterRechteck();

// The room window's service to the model's room assignment (the work
// lesson of substitution planning, the room compulsion's freeing of a
// slot), which the planning services register.
class IRaumZuordnungsDialog;
[[nodiscard]] IRaumZuordnungsDialog* RaumFensterDienst();

// The room window of the grid for the lesson's hour at the school slot
// (the timetable's room command): message 10248 for a lesson without room
// rows; a new window needs the lesson's edit checks. Following a cell
// (`folgen`) only an open window moves, without messages.
class CUnt;
void OpenRaumFensterFuer(CPDlg& grid, CUnt& unt, int schulStunde, bool folgen = false);

// The grid's placements changed under its windows (a swap-chain step or
// its undo, an undone history entry, a proposal's swap): the room window
// follows the grid's current cell anew, and closes when it cannot follow
// and its hour is gone; the teacher window shows the grid's current lesson.
void RaumFensterNachPlanung(CPDlg& grid);

// Commands 31011 and 31028 of a planning grid; false for other commands.
bool RaumLehrerBefehl(CPDlg& grid, int befehl);
