#pragma once
// The arithmetic behind navigating a timetable window: how far a scroll-bar
// action moves the grid, the guard that stops a window resizing back and
// forth between two sizes, and the base font a Shift-resize scales to.

#include <array>

// Scroll-bar actions of a window's bar.
enum class EStpScroll { ZeileZurueck, ZeileVor, SeiteZurueck, SeiteVor, Anfang, Ende, Position, Sonstige };

// The rows (columns) the grid moves for the action: the first visible index
// `erste`, the wholly visible count `seite`, the total `gesamt`, the thumb
// `position` (for Position). 0 for the end of scrolling and other codes.
int StpScrollDelta(EStpScroll aktion, int erste, int seite, int gesamt, int position);

// Stops feedback between scroll bars and the window size: a window that
// alternates between the same sizes stops after 6 resizes.
class CStpResizeWaechter {
public:
    // Records the size; false when the resize is to stop here.
    bool Weiter(int breite, int hoehe);

private:
    std::array<int, 2> m_aBreiten{-1, -1};
    std::array<int, 2> m_aHoehen{-1, -1};
    int m_nZaehler = 0;
};

// The smallest and largest base font (tenths of a point) a Shift-resize
// scales to.
inline constexpr int kStpSchriftMin = 40;
inline constexpr int kStpSchriftMax = 720;
// The base font scaled with the window height, rounded and bounded to
// kStpSchriftMin .. kStpSchriftMax; the old size when there is no
// previous height.
int StpSchriftSkaliert(int altGroesse, int vorherHoehe, int neuHoehe);
