#pragma once
// Small helpers of the timetable print dialogs: texts from the language
// table, the controls found by their dialog ids (each control's object
// name is its id) and the OK and Cancel buttons.

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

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

// OK (id 1) and Cancel (id 2) with their texts, bound to accept and reject.
inline QDialogButtonBox* StpDlgKnoepfe(QDialog& dialog)
{
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    StpDlgId(knoepfe->button(QDialogButtonBox::Ok), 1)->setText(QtLinguaText(9002));
    StpDlgId(knoepfe->button(QDialogButtonBox::Cancel), 2)->setText(QtLinguaText(9001));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoepfe;
}
