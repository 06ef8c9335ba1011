#pragma once
// Small helpers of the planning windows' dialogs and pages: texts from the
// language table and controls named by their dialog ids.

#include <QString>
#include <QWidget>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

inline QString PlanText(int nr, int zeile = 1) { return QtText(LinguaText(nr, zeile)); }

// Gives the control its dialog id and returns it.
template <class T>
T* PlanId(T* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

// The control with the id among the widget's children; null when none.
template <class T>
T* PlanControl(const QWidget& widget, int id)
{
    return widget.findChild<T*>(QString::number(id));
}
