#pragma once
// What the pages of the substitution settings share: controls named by
// their control id with a caption from the text table, and the whole
// number an edit holds.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace ppvtr {

inline QCheckBox* Haken(QWidget* parent, int id, int text, int zeile, bool an)
{
    auto* haken = new QCheckBox(QtLinguaText(text, zeile), parent);
    haken->setObjectName(QString::number(id));
    haken->setChecked(an);
    return haken;
}

inline QRadioButton* Knopf(QWidget* parent, int id, int text, int zeile, bool an)
{
    auto* knopf = new QRadioButton(QtLinguaText(text, zeile), parent);
    knopf->setObjectName(QString::number(id));
    knopf->setChecked(an);
    return knopf;
}

inline QLineEdit* Edit(QWidget* parent, int id, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

// A label; id 0 for one without a control id.
inline QLabel* Label(QWidget* parent, int id, const QString& text, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (id != 0) label->setObjectName(QString::number(id));
    if (buddy != nullptr) label->setBuddy(buddy);
    return label;
}

// An edit of a short number.
inline QLineEdit* ZahlEdit(QWidget* parent, int id, const QString& text)
{
    constexpr int kZahlBreite = 80;
    QLineEdit* edit = Edit(parent, id, text);
    edit->setMaximumWidth(kZahlBreite);
    return edit;
}

// The whole number of the edit; 0 when it holds none.
inline int Zahl(const QLineEdit& edit) { return edit.text().trimmed().toInt(); }

}  // namespace ppvtr
