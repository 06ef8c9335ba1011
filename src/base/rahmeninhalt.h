#pragma once
// The content of a data window's frame, as the frame sees it.

#include <cstdint>
#include <optional>

class CElement;

// What a data window's subsystem puts into the frame: the runtime mask, the
// planning object or the timetable layout. The frame owns it and hands it
// the commands that depend on it; every operation's default does nothing.
class IRahmenInhalt {
public:
    virtual ~IRahmenInhalt() = default;

    // The mask's type code (two characters, 0 when none) and the kind letter
    // of the elements it shows (of a timetable window: its format's).
    [[nodiscard]] virtual std::uint16_t MaskenTyp() const { return 0; }
    [[nodiscard]] virtual char ElementArt() const { return ' '; }
    // The element the window shows (the timetable layout's element); null
    // when none.
    [[nodiscard]] virtual CElement* GetElement() const { return nullptr; }
    // The timetable layout steps only through marked elements.
    [[nodiscard]] virtual bool NurMarkierte() const { return false; }

    // Navigation of the mask or planning object itself (the element commands
    // of base/elementbefehle.h): shows the first, last, next or previous
    // element.
    virtual void Navigieren(int befehl) { (void)befehl; }
    // Whether it can go that way (planning grid, lesson mask); no value: the
    // frame decides by the current element.
    [[nodiscard]] virtual std::optional<bool> KannNavigieren(int befehl) const
    {
        (void)befehl;
        return std::nullopt;
    }
    // The window shows the element the frame made current.
    virtual void ElementZeigen(CElement* element) { (void)element; }
    // The planning object's paging keys; the lesson mask's own paging.
    virtual bool StepElement(int tasten, int schritt)
    {
        (void)tasten, (void)schritt;
        return false;
    }

    // Clipboard, undo, print and preview; each returns whether it acted.
    virtual bool Kopieren() { return false; }
    virtual bool Ausschneiden() { return false; }
    virtual bool Einfuegen() { return false; }
    virtual bool ErweitertEinfuegen() { return false; }
    [[nodiscard]] virtual bool KannAusschneiden() const { return false; }
    [[nodiscard]] virtual bool KannEinfuegen() const { return false; }
    virtual bool Rueckgaengig() { return false; }
    [[nodiscard]] virtual int UndoEintraege() const { return 0; }
    virtual bool Drucken() { return false; }
    virtual bool Vorschau() { return false; }
    // Info pages of the planning dialog (403, 404).
    virtual void InfoSeite(int richtung) { (void)richtung; }

    // A command of the window's own (its toolbar and menu entries) that the
    // frame does not know; true when it ran. Its update rule: no value for
    // a command the content does not take.
    virtual bool Befehl(int id) { return (void)id, false; }
    [[nodiscard]] virtual std::optional<bool> BefehlFrei(int id) const { return (void)id, std::nullopt; }

    // The window gains or loses the focus.
    virtual void FokusErhalten() {}
    virtual void FokusVerloren() {}
    // Before the frame closes (the mask stores its layout, the planning
    // object and the diagnosis close); false keeps the window open.
    virtual bool Schliessen() { return true; }
};
