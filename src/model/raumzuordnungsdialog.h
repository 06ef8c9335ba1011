#pragma once
// What the room assignment of the model asks of the room window, which the
// planning folder owns: opening it without a planning grid for a work
// lesson of substitution planning (CRaum::ZuordnungsDialog), and freeing a
// room's slot through it while it is open (the room compulsion of
// CUnt::RaumZwangSuche). The planning folder registers it; without one no
// window opens and slots are freed by the room itself.

#include <memory>

class CRaum;
class CUnt;
class CVertretung;

class IRaumZuordnungsDialog {
public:
    virtual ~IRaumZuordnungsDialog() = default;
    // Opens the window without a planning grid for the work lesson and the
    // substitution entry, or refreshes it when it is open.
    virtual void Oeffnen(std::unique_ptr<CUnt> arbeit, CVertretung* vertretung) = 0;
    // A room window is open and may be used.
    [[nodiscard]] virtual bool IstOffen() const = 0;
    // The open window takes the room out of the lesson that holds it at the
    // slot; false when no window with a planning grid is open.
    virtual bool GibStundeFrei(CRaum& raum, int stunde) = 0;
    // The window without a planning grid closes: the substitution entries
    // it may serve are deleted.
    virtual void Schliessen() {}
};

// Registers the window's service (null: none); returns the previous one.
IRaumZuordnungsDialog* SetRaumZuordnungsDialog(IRaumZuordnungsDialog* dialog);
[[nodiscard]] IRaumZuordnungsDialog* GetRaumZuordnungsDialog();
