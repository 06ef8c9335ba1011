// The popup menu of a timetable window: its entries and their states for
// the selected cell, and its commands run through the window's frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "document/ui/childframe.h"
#include "app/ui/mainframe.h"
#include "support/ui/stpfensterumfeld.h"
#include "base/progmodus.h"
#include "base/rahmeninhalt.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/vorlagen_testapp.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/stpdisview.h"

namespace {

class StpPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stpfenster::Anmelden(umfeld));
        k1b = static_cast<CKla*>(datenschule::Neu('K', "1b"));
        le = static_cast<CLe*>(datenschule::Neu('L', "Hugo"));
        auto* fa = static_cast<CFa*>(datenschule::Neu('F', "DE"));
        // 1b has German with Hugo on Tuesday, period 3.
        unt = &koppschule::NeuerUnt(1, {{fa, {k1b}, le}}, 1);
        koppschule::Platziere(*unt, 0, TheZeitraster().GetStundenNr(2, 3));
        kla1 = &stpfenster::StandardFormat('K', "Kla1");
        // The cells show the subject and the teacher.
        kla1->m_aKlaFelder.push_back(std::make_unique<CStpFeld>('F'));
        kla1->m_aKlaFelder.push_back(std::make_unique<CStpFeld>('L'));
        kla1->m_aKlaFelder.back()->m_nY = -30;
    }
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        stpfenster::Abmelden(umfeld);
    }

    // The class timetable of 1b opened through the main frame, large enough
    // to show the whole week, with the lesson's cell selected.
    CChildFrame* Oeffnen(CMainFrame& frame)
    {
        TheDaten().SetAktElement(k1b);
        if (!frame.OnBefehl(befehl::kStpKlassen)) return nullptr;
        QApplication::processEvents();
        auto* rahmen = qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
        if (rahmen == nullptr) return nullptr;
        rahmen->resize(1400, 1000);
        QApplication::processEvents();
        sicht = rahmen->findChild<CStpDisView*>();
        if (sicht == nullptr) return nullptr;
        sicht->GetLayout().SetSelection(3, 2);
        return rahmen;
    }

    CVorlagenTestUmfeld umfeld{"stppopup", nullptr};
    CKla* k1b = nullptr;
    CLe* le = nullptr;
    CUnt* unt = nullptr;
    CStp* kla1 = nullptr;
    CStpDisView* sicht = nullptr;
};

TEST_F(StpPopupTest, TheMenuShowsTheCommandsWithTheStatesOfTheSelectedCell)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    ASSERT_NE(Oeffnen(frame), nullptr);
    ASSERT_EQ(sicht->GetLayout().m_pSelZelle, sicht->GetLayout().GetCell(3, 2));
    sicht->grab();  // draws: the selected cell's teacher becomes its partner

    std::unique_ptr<QMenu> menue = sicht->KontextMenue();
    ASSERT_NE(menue, nullptr);
    const QList<QAction*> aktionen = menue->actions();
    ASSERT_EQ(aktionen.size(), 10);
    const auto aktion = [&aktionen](int befehl) -> QAction* {
        for (QAction* a : aktionen) {
            if (a->data().toInt() == befehl) return a;
        }
        return nullptr;
    };
    EXPECT_EQ(aktion(31000)->text().toStdString(), "Stunden-Stundenplan");
    EXPECT_EQ(aktion(31100)->text().toStdString(), "Unterr.-Std. fixieren (F7)");
    EXPECT_EQ(aktion(31087)->text().toStdString(), "Raum zuordnen / löschen");
    EXPECT_EQ(aktion(31068)->text().toStdString(), "Im &HTML-Format kopieren");
    EXPECT_TRUE(aktion(31000)->isEnabled());
    EXPECT_TRUE(aktion(31100)->isEnabled());
    EXPECT_TRUE(aktion(31026)->isEnabled());
    // The standard class format is kind-fixed.
    EXPECT_TRUE(aktion(31004)->isChecked());
    EXPECT_FALSE(aktion(31005)->isChecked());

    CProgModus::SetLightModus(true);
    EXPECT_EQ(sicht->KontextMenue()->actions().size(), 7);
}

TEST_F(StpPopupTest, FixingTheSelectedLessonMarksTheDocumentAndCellElementShowsTheTeacher)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    CChildFrame* rahmen = Oeffnen(frame);
    ASSERT_NE(rahmen, nullptr);
    IRahmenInhalt* inhalt = rahmen->GetInhalt();
    ASSERT_NE(inhalt, nullptr);
    CHDoc* doc = CHDoc::GetAktuell();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(false);

    // F7 on the lesson: its placement is fixed and the document changed.
    EXPECT_EQ(inhalt->BefehlFrei(31100), std::optional<bool>(true));
    EXPECT_TRUE(inhalt->Befehl(31100));
    const CUntStd* platz = unt->GetStd(TheZeitraster().GetStundenNr(2, 3));
    ASSERT_NE(platz, nullptr);
    EXPECT_NE(platz->m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_TRUE(doc->IsModified());
    // F7 frees it again through the main window.
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(sicht, Qt::Key_F7);
    EXPECT_EQ(platz->m_nFlags & CUntStd::kFixiert, 0);

    // Element fixed, then the timetable of the cell's teacher.
    EXPECT_TRUE(inhalt->Befehl(31005));
    EXPECT_EQ(kla1->m_nFixierung, 2);
    sicht->grab();
    EXPECT_TRUE(inhalt->Befehl(31000));
    EXPECT_EQ(inhalt->GetElement(), le);
    EXPECT_EQ(TheDaten().GetAktElement('L'), le);
    const CStpZelle* zelle = sicht->GetLayout().GetCell(3, 2);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->m_apUnt, std::vector<CUnt*>{unt});
}

}  // namespace
