#pragma once
// The walk through the windows a planner opens first, on the real main
// window: each step chooses its command from the menu as a user does (the
// popups opened on the way; a grey item is refused) and hands every window
// the command opened to the caller while it is open: a modal dialog from
// inside its own message loop, before the step answers it; a child window
// or a modeless dialog once the command has returned. The journey tests
// read the windows back, the screenshot program photographs them. A window
// joins the walk by a row of the step table in rundgang.cpp.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class CMainFrame;
class QWidget;

// The property that marks a window the step has handed over already (or
// that a step's answer has dealt with unseen).
inline constexpr const char* kRundgangGesehen = "horixRundgangGesehen";

// How a step answers a modal dialog it opened (the first, second ... one).
using DialogAntwortFn = void (*)(QWidget& dialog, int nummer);
// What the planner does in a window the step opened before it is seen
// (handgriffe.h); a window it opens in turn is seen after it.
using HandgriffFn = void (*)(QWidget& fenster);

// Sees one window of a step while it is open, with the window's name.
using FensterSehenFn = std::function<void(QWidget& fenster, const std::string& name)>;
// An answer that shows the caller what it passes on the way (the pages of
// a wizard, a page it wrote), each under a name of its own.
using DialogSehendFn = void (*)(QWidget& dialog, int nummer, const FensterSehenFn& sehen);

struct SRundgangSchritt {
    std::string_view name;  // the step's name, "klassen"
    // The names of the windows the step opens, in the order they open: the
    // pictures' file names and the tests' steps. Further windows take the
    // step's name with "_2", "_3" ...; an empty first name is the step's.
    std::array<std::string_view, 4> fenster{};
    int befehl = 0;  // the menu command
    int vorher = 0;  // a command chosen first, whose window stays open (0: none)
    DialogAntwortFn antwort = nullptr;  // null: each modal dialog is cancelled
    // The page a sheet the step opens shows (its tab's text, without the
    // access key); empty: the sheet's start page.
    std::string_view seite{};
    bool strg = false;  // Ctrl is held while the command runs
    // The current day the planner types into the calendar first
    // ("18.11.2024"); empty: the calendar's day stays.
    std::string_view tag{};
    HandgriffFn handgriff = nullptr;  // null: the windows are seen as they open
    // The school's country code while the step runs, for a command that
    // serves one country only ("IE"); empty: the school's own.
    std::string_view land{};
    // The school type text while the step runs ("BS"); empty: the school's own.
    std::string_view schulart{};
    // Answers the modal dialogs in place of `antwort` and shows what it
    // passes; null: `antwort` answers.
    DialogSehendFn antwortSehend = nullptr;
};

// The steps in the order a planner goes.
[[nodiscard]] std::span<const SRundgangSchritt> RundgangSchritte();
// The step of the name; null when none has it.
[[nodiscard]] const SRundgangSchritt* FindeRundgangSchritt(std::string_view name);

// Runs the step on the main window; empty when it opened a window, else
// what went wrong (the day not chosen, the item missing or grey, no window).
std::string RundgangGehen(CMainFrame& frame, const SRundgangSchritt& schritt, const FensterSehenFn& sehen);
