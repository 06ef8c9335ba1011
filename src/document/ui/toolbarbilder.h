#pragma once
// The pictures of the toolbar buttons. Each command shows a motif: a file,
// the printer, a timetable, a teacher, a class, a room ... named by the
// command's record or chosen by the words of its button text. The motif's picture comes
// from the icon theme under its freedesktop name (the desktop's theme,
// else the Tango theme), else from the program's own drawn set, so that
// every button shows a picture.

#include <QIcon>
#include <QString>

#include "document/bildmotiv.h"

class QPixmap;

// The motif of a command's button.
[[nodiscard]] EBildMotiv ButtonMotiv(int befehl);
// The freedesktop icon name of a motif.
[[nodiscard]] QString MotivName(EBildMotiv motiv);
// The program's own picture of a motif, `groesse` pixels square.
[[nodiscard]] QPixmap MotivGezeichnet(EBildMotiv motiv, int groesse);

[[nodiscard]] QIcon ButtonBild(int befehl);
