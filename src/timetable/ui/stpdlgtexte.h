#pragma once
// Small helpers of the timetable print dialogs: texts from the language
// table and the controls found by their dialog ids (each control's object
// name is its id).

#include <QString>
#include <QWidget>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

inline QString StpDlgText(int nr, int zeile = 1) { return QtText(LinguaText(nr, zeile)); }

// Gives the control its dialog id and returns it.
template <class T>
T* StpDlgId(T* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

// The control with the id among the dialog's children; null when there is
// none of that type.
template <class T>
T* StpDlgControl(const QWidget& dialog, int id)
{
    return dialog.findChild<T*>(QString::number(id));
}
