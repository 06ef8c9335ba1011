#pragma once
// The font dialog of the interface (QFontDialog): it starts from the font
// and gives back face and size; the charset stays the font's own, since Qt
// fonts carry none. Registered as the dialog of CSchrift::ChooseFont.

#include <optional>

#include "base/schrift.h"

class QWidget;

// Shows the dialog over `eltern` (the active window when null).
std::optional<SchriftWahl> QtSchriftDialog(const CSchrift& schrift, QWidget* eltern = nullptr);

// The fonts' services of the interface, set up once at start-up: measuring
// contexts and the font dialog of Qt, and the display resources initialised
// on the main window (default face, pens, screen size). A confirmed font
// dialog calls `schriftGewaehlt` (the document marks itself modified).
void SchriftDiensteAnmelden(QWidget& hauptfenster, void (*schriftGewaehlt)());
