#pragma once
// Small helpers of the planning windows' dialogs and pages: texts from the
// language table and controls named by their dialog ids.

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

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

// OK (id 1, with its text) and Cancel (id 2) bound to accept and reject.
inline QDialogButtonBox* PlanDlgKnoepfe(QDialog& dialog, const QString& ok)
{
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    PlanId(knoepfe->button(QDialogButtonBox::Ok), 1)->setText(ok);
    PlanId(knoepfe->button(QDialogButtonBox::Cancel), 2)->setText(QtLinguaText(9001));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoepfe;
}
