#pragma once
// Typing into a cell of a grid control as the user does: the cell is
// chosen, its editor opened, the text put in and Return pressed.

#include <string_view>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "grid/ui/vsflexgridex.h"

namespace gittertasten {

// False when the cell opened no text editor.
inline bool Tippen(CVSFlexGridEx& g, int zeile, int spalte, std::string_view text)
{
    g.ZelleWaehlen(zeile, spalte);
    g.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(g.Editor());
    if (editor == nullptr) return false;
    editor->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    return true;
}

}  // namespace gittertasten
