#pragma once
// The field-editor windows of the format sheet as the sheet opens them: the
// window codes, where a window opens in the main frame's client area, how
// high its control form is, and the opener the shell registers.

#include <functional>

class CFenster;

// Window codes of the field-editor windows.
inline constexpr int kEinstFensterSpalte = 16;   // column heading
inline constexpr int kEinstFensterZeile = 32;    // row heading
inline constexpr int kEinstFensterStunde = 64;   // lesson field
inline constexpr int kEinstFensterTitel = 512;   // single-timetable heading

// Place and size of an editor window (pixels of the main frame's client
// area of width w and height h).
struct CEinstFensterLage {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    friend bool operator==(const CEinstFensterLage&, const CEinstFensterLage&) = default;
};
[[nodiscard]] CEinstFensterLage EinstFensterLage(int fensterCode, int w, int h);
// The height of the control form of an editor kind (client height h).
[[nodiscard]] int EinstFormHoehe(int editorArt, int h);

// Opens a field-editor window of the window code for the descriptor (the
// format sheet's General page hands its own); the sheet's target bits and
// the current format sheet are set before. Without an opener nothing opens.
using EinstEditorOeffner = std::function<void(int fensterCode, CFenster& fenster)>;
void SetEinstEditorOeffner(EinstEditorOeffner oeffner);
void OpenEinstEditor(int fensterCode, CFenster& fenster);
