#pragma once
// What the settings object needs of the application shell to refresh, close
// and reopen the document's windows: the update of all views with a hint,
// the MDI child windows and the start windows (the private update message
// goes to every window through base/fensternachricht.h). The shell lives in a higher layer and registers its
// services here; while none is registered there are no windows, and every
// call does nothing (the document has a title, no child window is active).

#include <cstdint>

class CHorixMDIChildWnd;

class IFensterDienste {
public:
    virtual ~IFensterDienste() = default;

    // Every view of the document gets the hint (0x2000 lessons changed,
    // 0x2020 after an undo of the change list, 0x8000 before all windows
    // are closed).
    virtual void UpdateAllViews(int hint) { (void)hint; }
    // The window descriptor of the active frame (when it is one of the
    // program's MDI frames) is remembered as the one to reactivate, and bit
    // 3 of its state byte is set.
    virtual void AktivesFensterMerken() {}
    // Clears the open flag of every window descriptor (AlleFensterZu).
    virtual void AlleFensterZu() {}
    // The main frame's active MDI child other than the frame itself; null
    // when there is none.
    virtual CHorixMDIChildWnd* GetAktivesKind() { return nullptr; }
    // Closes the child the way the user would (CHorixMDIChildWnd::OnClose).
    virtual void KindSchliessen(CHorixMDIChildWnd& kind) { (void)kind; }
    // Tells the MDI client to activate the next child (WM_MDINEXT).
    virtual void MdiNext() {}
    // Dispatches the messages that are waiting.
    virtual void PumpMessages() {}
    // The document has a title; UpdateTitel renews the main window's title.
    [[nodiscard]] virtual bool HatDokumentTitel() const { return true; }
    virtual void UpdateTitel() {}
    // Reopens the timetable windows that were active when the data file was
    // saved.
    virtual void AktiveStpOeffnen() {}
    // Shows the element window.
    virtual void ShowElementWin() {}
    // The working mode changed: the mode bars show `balken` (4 database, 8
    // substitution planning, 2 file) and the screen-set manager changes from
    // the arrangement of the old mode bits to that of the new ones (bits
    // 0x12), passing the argument. Returns the manager's result.
    virtual int ModusWechseln(int balken, int alteBits, int neueBits, int argument)
    {
        (void)balken, (void)alteBits, (void)neueBits, (void)argument;
        return 0;
    }
    // The screen-set manager forgets its state (the document's data are
    // cleared).
    virtual void ScreenSetsZuruecksetzen() {}
    // The main toolbar is rebuilt (after the active period changed).
    virtual void UpdateToolbars() {}
    // The display mode changed because the minute timetable was made or
    // given up: 2 normal, 4 minute timetable, 8 substitution planning (the
    // standard timetable formats follow).
    virtual void AnzeigeModusGewechselt(int modus) { (void)modus; }
};

// Registers the services (null: none); returns the ones registered before.
IFensterDienste* SetFensterDienste(IFensterDienste* dienste);
// The registered services, or null.
IFensterDienste* GetFensterDienste();
