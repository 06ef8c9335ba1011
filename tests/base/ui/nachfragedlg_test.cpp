// The question dialog: buttons, results, check box and layout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "base/nachfrage.h"
#include "base/ui/nachfragedlg.h"

namespace {

// Presses the button of the id (or Escape with 0) once the dialog runs,
// ticking the box first when asked.
void NachfrageDruecken(CNachfrageDlg& dlg, int id, bool haken)
{
    QTimer::singleShot(0, &dlg, [&dlg, id, haken] {
        dlg.Haken()->setChecked(haken);
        if (id == 0) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dlg, &escape);
            return;
        }
        for (const CNachfrageButton& k : dlg.Knoepfe()) {
            if (k.GetId() == id) k.m_pKnopf->click();
        }
    });
}

TEST(NachfrageDlg, ButtonSetsCaptionsAndResults)
{
    struct Fall {
        int buttons;
        int id;
        bool haken;
        int ergebnis;
        bool hakenGenommen;
    };
    const Fall faelle[] = {
        {0, 1, true, kNachfrageOk, true},         {4, 6, true, kNachfrageOk, true},  // "Ja" ends with 1
        {4, 7, true, kNachfrageNein, true},       {3, 2, true, kNachfrageAbbrechen, false},
        {1, 0, true, kNachfrageAbbrechen, false},  // Escape
    };
    for (const Fall& f : faelle) {
        CNachfrageDlg dlg(f.buttons, 32, nullptr);
        NachfrageDruecken(dlg, f.id, f.haken);
        bool haken = false;
        EXPECT_EQ(dlg.Ausfuehren("Frage?", false, haken), f.ergebnis) << f.buttons << "/" << f.id;
        EXPECT_EQ(haken, f.hakenGenommen) << f.buttons << "/" << f.id;
    }

    CNachfrageDlg dlg(3, 16, nullptr);
    ASSERT_EQ(dlg.Knoepfe().size(), 3U);
    EXPECT_EQ(dlg.Knoepfe()[0].m_pKnopf->text(), "Ja");
    EXPECT_EQ(dlg.Knoepfe()[1].m_pKnopf->text(), "Nein");
    EXPECT_EQ(dlg.Knoepfe()[2].m_pKnopf->text(), "Abbrechen");
    EXPECT_TRUE(dlg.Knoepfe()[0].m_pKnopf->isDefault());
    EXPECT_EQ(dlg.windowTitle(), "Fehler");
    dlg.SetStyle(64);
    EXPECT_EQ(dlg.windowTitle(), "Information");
    dlg.SetStyle(48);
    EXPECT_EQ(dlg.windowTitle(), "Warnung");
    dlg.SetButtons(0);
    ASSERT_EQ(dlg.Knoepfe().size(), 1U);
    EXPECT_EQ(dlg.Knoepfe()[0].m_pKnopf->text(), "Ok");
}

TEST(NachfrageDlg, CheckBoxTextAndLayout)
{
    CNachfrageDlg dlg(3, 48, nullptr);
    dlg.Vorbereiten("kurz", false);
    EXPECT_EQ(dlg.Haken()->text(), "Weitere gleichartige Meldungen nicht mehr anzeigen.");
    const int hoeheEinzeilig = dlg.height();
    dlg.Vorbereiten("eins\nzwei\ndrei", true);
    EXPECT_EQ(dlg.Haken()->text(), "Diese Meldung dauerhaft nicht mehr anzeigen.");
    EXPECT_EQ(dlg.Text()->text(), "eins\nzwei\ndrei");
    EXPECT_GT(dlg.height(), hoeheEinzeilig);  // two more lines
    // Three buttons spread with equal gaps, 32 above the bottom.
    const int w = dlg.width();
    const int gap = (w - 3 * 75) / 4;
    EXPECT_EQ(dlg.Knoepfe()[0].m_pKnopf->x(), gap);
    EXPECT_EQ(dlg.Knoepfe()[2].m_pKnopf->x(), gap + 2 * (gap + 75));
    EXPECT_EQ(dlg.Knoepfe()[0].m_pKnopf->y(), dlg.height() - 32);
    EXPECT_LE(dlg.Text()->width(), 500);
}

TEST(NachfrageDlg, RegisteredFactoryServesTheQuestions)
{
    QWidget hauptfenster;
    CNachfrageDlg::Anmelden(&hauptfenster);
    CNachfrage frage(4, 32);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dlg = qobject_cast<CNachfrageDlg*>(w); dlg != nullptr && dlg->isVisible()) {
                dlg->Haken()->setChecked(true);
                dlg->Knoepfe()[1].m_pKnopf->click();
            }
        }
    });
    EXPECT_EQ(frage.Show("Wirklich?"), kNachfrageNein);
    EXPECT_EQ(frage.Show("Wirklich?"), kNachfrageNein);  // switched off: no window
    CNachfrageDlg::Anmelden(nullptr);
    CNachfrage ohne;
    EXPECT_EQ(ohne.Show("x"), kNachfrageKeinDialog);
}

}  // namespace
