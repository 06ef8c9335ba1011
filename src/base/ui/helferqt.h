#pragma once
// General helpers of the interface: the screen, scroll bars, placing a
// control, drawing a bitmap, the clipboard, opening addresses and the
// check state of a button.

#include <string_view>

class QAbstractButton;
class QAbstractScrollArea;
class QGroupBox;
class QPainter;
class QPixmap;
class QRadioButton;
class QWidget;

// The screen's size in pixels.
void GetScreenSize(int& breite, int& hoehe);
// The desktop work area (without task bar); the screen size when the
// system does not give it.
void GetWorkAreaSize(int& breite, int& hoehe);
// The width of the vertical scroll bar (height of the horizontal one) when
// the area shows one, else 0; a bar of range 0..0 or 0..100 at 0 with page 0
// counts as not shown.
int ScrollBarSize(const QAbstractScrollArea& bereich, bool horizontal);
// Moves the control so that its bottom edge is at `unten` (dialog client
// coordinates), keeping its height; with `links` not negative also its
// left edge, keeping its width.
void MoveDlgItemToBottom(QWidget& control, int unten, int links);
// Draws the whole bitmap stretched to x, y; a width or height of 0 takes
// the bitmap's own.
void DrawBitmapAt(QPainter& dc, const QPixmap& bild, int x, int y, int breite, int hoehe);
// Puts the text as plain text on the clipboard (emptying it first unless
// flag bit 0); -1 for an empty text, else 0.
int CopyToClipboard(std::string_view text, int flags);
// Opens an address with the user's browser (never through a command line);
// false when no program takes it.
bool UrlOeffnen(std::string_view adresse);
// Sets the check state of a check box or radio button: 0 unchecked, 2
// undetermined (check boxes; a radio button shows it checked), any other
// value checked. Nothing for a button that cannot be checked or without a
// button; no click signal is raised.
void SetButtonCheck(QAbstractButton* knopf, int zustand);

// The span box of the view settings dialogs: "Tag", "Woche", "Von-Bis" in a
// group box under the span's title, in the order the dialogs show them.
struct SZeitraumKnoepfe {
    QGroupBox* gruppe = nullptr;
    QRadioButton* tag = nullptr;
    QRadioButton* woche = nullptr;
    QRadioButton* vonBis = nullptr;
};
[[nodiscard]] SZeitraumKnoepfe ZeitraumKnoepfe(QWidget* eltern);
