#pragma once
// IHauptfenster: what the data windows ask of the main window. The main
// window puts itself into the service register while it lives (it is made
// around the modules, not by one); the frames of every folder reach it
// through Hauptfenster() and never name the application's classes. Without
// a main window (batch, most tests) Hauptfenster() is null: no window can
// open, and a command guard lets everything run.

#include <optional>
#include <span>

#include "document/befehlsfreigabe.h"

class CBefehlsWeg;
class CHDoc;
class CHorixDocManager;
class QMdiArea;
class QWidget;

class IHauptfenster {
public:
    virtual ~IHauptfenster() = default;
    // The area that holds the data windows.
    [[nodiscard]] virtual QMdiArea* MdiArea() const = 0;
    // The main window itself: the owner of dialogs, the window messages to
    // every window start from.
    [[nodiscard]] virtual QWidget& Fenster() = 0;
    // The state the command guards read.
    [[nodiscard]] virtual SBefehlsLage BefehlsLage() const = 0;
    // Runs a command as its menu item does; true when it was taken.
    virtual bool OnBefehl(int befehl) = 0;
    // Enables the toolbar buttons afresh after a window changed what they
    // depend on.
    virtual void UpdateToolbars() = 0;
};

// The registered main window, or null.
[[nodiscard]] IHauptfenster* Hauptfenster();
// The owner of the dialogs a command shows: the main window, or null
// without one.
[[nodiscard]] QWidget* DialogEigner();
// The main window's area of data windows, or null without main window.
[[nodiscard]] QMdiArea* HauptfensterBereich();
// Whether the main window's command state lets a command with the guard
// `flags` (CheckCommandAllowed) run now: not while an optimisation runs,
// for one. True without main window.
[[nodiscard]] bool HauptfensterErlaubt(int flags);

// A menu command whose handler shows its dialog over `eigner`.
struct SEignerBefehl {
    int befehl;
    void (*handler)(QWidget* eigner);
};
// Registers the commands; each handler gets DialogEigner() when it runs.
void EignerBefehleRegistrieren(CBefehlsWeg& weg, std::span<const SEignerBefehl> befehle);

// Where a data window opens: the main window's area, the current document
// and the document manager that makes its templates.
struct SFensterZiel {
    QMdiArea& bereich;
    CHDoc& doc;
    CHorixDocManager& manager;
};
// The target of a new data window; none without main window, document or
// manager.
[[nodiscard]] std::optional<SFensterZiel> FensterZiel();
