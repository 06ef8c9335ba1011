#pragma once
// Driving the controls of a form or sheet like a user: each control is
// found below the window by its field id; typing into an edit ends with
// leaving it, a click on a check box is a real click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QString>
#include <QWidget>

#include "views/ui/feldedit.h"

class SeitenBedienung {
public:
    virtual ~SeitenBedienung() = default;

protected:
    // The window the controls stand in.
    [[nodiscard]] virtual QWidget* Wurzel() const = 0;

    template <class T>
    T* Control(int id) const
    {
        return Wurzel()->findChild<T*>(QString::number(id));
    }
    // Types into the edit of the field and leaves it.
    void Tippe(int id, const char* text)
    {
        auto* edit = Control<CFeldEdit>(id);
        ASSERT_NE(edit, nullptr) << id;
        ASSERT_TRUE(edit->isEnabled()) << id;
        edit->setText(QString::fromUtf8(text));
        edit->setModified(true);
        edit->Speichern();
    }
    void Klicke(int id)
    {
        auto* box = Control<QCheckBox>(id);
        ASSERT_NE(box, nullptr) << id;
        box->click();
        QApplication::processEvents();
    }
    [[nodiscard]] bool Haken(int id) const { return Control<QCheckBox>(id)->isChecked(); }
};
