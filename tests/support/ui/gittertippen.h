#pragma once
// Typing into a cell of a grid control as the planner does: the cell chosen,
// its editor opened, the text set and Enter pressed.

#include <string_view>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "grid/ui/vsflexgrid.h"

namespace gittertippen {

// False when the cell opened no text editor.
inline bool Tippen(CVSFlexGrid& g, int zeile, int spalte, std::string_view text)
{
    g.ZelleWaehlen(zeile, spalte);
    g.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(g.Editor());
    if (editor == nullptr) return false;
    editor->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    return true;
}

}  // namespace gittertippen
