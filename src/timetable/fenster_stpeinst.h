#pragma once
// CFensterStpEinst: the descriptor of the format settings window of a
// timetable (type code "Se", record letter 'E'). Every timetable layout owns
// one, and one more is among the static descriptors, where it keeps its
// window record. A new descriptor takes the size of the settings window
// closed last, at least 457 x 353; the window sits at the top right of the
// main window's client area.

#include <utility>

#include "document/fenster_statisch.h"

// The open settings window as its descriptor sees it. The frame implements
// it; the descriptor never owns it.
class IStpEinstRahmen {
public:
    virtual ~IStpEinstRahmen() = default;
    // The window comes to the top.
    virtual void NachOben() = 0;
    // The frame's destroy handling of the base frame class.
    virtual void RahmenZerstoeren() = 0;
    // The frame forgets the layout whose format it edits.
    virtual void LayoutVergessen() = 0;
    // The window's current size (logical units of the descriptor).
    [[nodiscard]] virtual std::pair<int, int> GetGroesse() const = 0;
};

class CFensterStpEinst : public CStatischesFenster {
public:
    static constexpr int kMinBreite = 457;
    static constexpr int kMinHoehe = 353;
    static constexpr int kRandRechts = 10;  // distance from the right edge of the main client area

    CFensterStpEinst();
    // An open window is closed with its descriptor.
    ~CFensterStpEinst() override;
    CFensterStpEinst(const CFensterStpEinst&) = delete;
    CFensterStpEinst& operator=(const CFensterStpEinst&) = delete;

    // Brings an open window to the top; otherwise the registered opener
    // makes it.
    void Open(int argument) override;
    // Destroys the open frame, clears both links and makes the window's size
    // the default size of the next settings window. Nothing without a frame.
    virtual void Close();

    // Places the window at the top, its right edge 10 units left of the
    // right edge of a client area that wide.
    void Platzieren(int clientBreite);

    // The frame binds itself on creation and unbinds on destruction.
    void SetRahmen(IStpEinstRahmen* rahmen)
    {
        m_pMdiKind = rahmen;
        m_pRahmen = rahmen;
    }
    [[nodiscard]] IStpEinstRahmen* GetRahmen() const { return m_pRahmen; }
    [[nodiscard]] bool HatRahmen() const { return m_pRahmen != nullptr; }

    // The size of the settings window closed last (0 x 0 before the first).
    static std::pair<int, int>& LetzteGroesse();

private:
    IStpEinstRahmen* m_pMdiKind = nullptr;  // the window as MDI child
    IStpEinstRahmen* m_pRahmen = nullptr;   // the window as property frame
};

// Puts a settings descriptor in the place of the plain "Se" descriptor among
// the static descriptors (once; the timetable's module does it).
void StpEinstDeskriptorEinsetzen();
// The static settings descriptor; null before StpEinstDeskriptorEinsetzen.
CFensterStpEinst* GetStpEinstFenster();
// The static settings descriptor among the program's static descriptors
// (std::bad_cast before StpEinstDeskriptorEinsetzen).
CFensterStpEinst& TheStpEinstFenster();
