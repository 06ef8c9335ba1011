#pragma once
// The rules of the lesson form that need no window: the help topic of a
// control and the steps of the normal-form cycle (command 32090).

// The form's own help topic (its template 5000 over the topic base).
inline constexpr int kUntFormHilfe = 0x20000 + 5000;
// F1: the element, the lesson number and the description have their own
// topic (the topic base plus the control id); every other control the
// form's.
[[nodiscard]] int UntFormHilfeThema(int control);

// The normal-form cycle fits, step by step, 1 the lesson grid, 2 the form,
// 3 the coupling lines, and 4 restores the size the window was opened with.
// The keys held choose a mode (tested in this order): Esc 1, right Alt 4,
// Alt 2, Ctrl 3, none 0.
[[nodiscard]] int UntNormalformModus(bool esc, bool altRechts, bool alt, bool strg);
// The step a command of the mode performs from the kept step: mode 1 step 4,
// modes 2 to 4 step mode - 1, mode 0 the kept step; Light mode has no form
// to fit and takes step 3 for 2.
[[nodiscard]] int UntNormalformSchritt(int schritt, int modus, bool light);
// The step kept after the one performed.
[[nodiscard]] inline int UntNormalformDanach(int schritt) { return schritt % 4 + 1; }
