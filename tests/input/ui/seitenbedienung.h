#pragma once
// Driving the controls of a form or sheet like a user: each control is
// found below the window by its field id; typing into an edit ends with
// leaving it, a click on a check box is a real click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QString>
#include <QWidget>

#include "model/daten.h"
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
    // F1 on the control of the id, its page shown: the help topic taken.
    int Hilfe(int id)
    {
        auto* control = Control<QWidget>(id);
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << id;
            return 0;
        }
        QList<QTabWidget*> alle = Wurzel()->findChildren<QTabWidget*>();
        if (auto* selbst = qobject_cast<QTabWidget*>(Wurzel())) alle.push_back(selbst);
        for (QTabWidget* reiter : alle) {
            for (int i = 0; i < reiter->count(); ++i) {
                if (reiter->widget(i)->isAncestorOf(control)) reiter->setCurrentIndex(i);
            }
        }
        QApplication::processEvents();
        EXPECT_TRUE(control->isVisible() && control->isEnabled()) << id;
        control->setFocus();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(control, &taste);
        return TheDaten().m_nHilfeKontext;
    }
};
