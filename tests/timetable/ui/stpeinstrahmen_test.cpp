// The format settings window of a timetable: opened by popup command 31003,
// placed at the top right, one per layout, its size kept for the next one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "document/ui/childframe.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/einstrahmen.h"
#include "app/ui/mainframe.h"
#include "timetable/ui/stpeinstrahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/progmodus.h"
#include "base/rahmeninhalt.h"
#include "timetable/fenster_stpeinst.h"
#include "model/daten.h"
#include "model/kla.h"
#include "support/ui/stpfensterumfeld.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/datenschule.h"
#include "support/vorlagen_testapp.h"
#include "timetable/stp.h"
#include "timetable/einsteditor.h"
#include "timetable/stplayout.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/einstalg.h"
#include "timetable/einstfenster.h"
#include "timetable/ui/einstpropsheet.h"
#include "timetable/ui/einstview.h"
#include "timetable/ui/grundformdlg.h"
#include "timetable/ui/stpeinstform.h"

namespace {

class StpEinstRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stpfenster::Anmelden(umfeld));
        StpEinstFensterAnmelden();
        CFensterStpEinst::LetzteGroesse() = {0, 0};
        k1b = static_cast<CKla*>(datenschule::Neu('K', "1b"));
        stp = &stpfenster::StandardFormat('K', "Kla1");
    }
    void TearDown() override
    {
        CStpEinstForm::SetBlattFabrik({});
        CEinstAlg::SetGrundformWahl({});
        CProgModus::SetLightModus(false);
        SetEinstEditorOeffner(nullptr);
        SetEinstFormFabrik({});
        CChildFrame::SetClientFabrik(CChildFrame::kFormatLayout, {});
        SetFensterOeffner(FensterTyp("Se"), {});
        RegisterRahmenKlasse("CStpPropertyFrame", {});
        stpfenster::Abmelden(umfeld);
        CFensterStpEinst::LetzteGroesse() = {0, 0};
    }

    // The class timetable of 1b through the main frame.
    CChildFrame* Oeffnen(CMainFrame& frame)
    {
        TheDaten().SetAktElement(k1b);
        if (!frame.OnBefehl(befehl::kStpKlassen)) return nullptr;
        QApplication::processEvents();
        return qobject_cast<CChildFrame*>(frame.MdiArea()->subWindowList().back());
    }

    static CStpPropertyFrame* EinstFenster(const CMainFrame& frame)
    {
        CStpPropertyFrame* gefunden = nullptr;
        for (QMdiSubWindow* fenster : frame.MdiArea()->subWindowList()) {
            if (auto* rahmen = qobject_cast<CStpPropertyFrame*>(fenster)) gefunden = rahmen;
        }
        return gefunden;
    }

    // Command 31003 of the timetable window; its settings window.
    static CStpPropertyFrame* Einstellungen(const CMainFrame& frame, CChildFrame& rahmen)
    {
        if (!rahmen.GetInhalt()->Befehl(31003)) return nullptr;
        QApplication::processEvents();
        return EinstFenster(frame);
    }

    CVorlagenTestUmfeld umfeld{"stpeinstrahmen", nullptr};
    CKla* k1b = nullptr;
    CStp* stp = nullptr;
};

TEST_F(StpEinstRahmenTest, Command31003OpensTheSettingsWindowOnceAtTheTopRight)
{
    CStpEinstForm::SetBlattFabrik([](CStpEinstForm& form) { return new QWidget(&form); });
    stp->m_nFormat = 30;
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    frame.resize(1200, 900);
    CChildFrame* rahmen = Oeffnen(frame);
    ASSERT_NE(rahmen, nullptr);
    IRahmenInhalt* inhalt = rahmen->GetInhalt();
    ASSERT_NE(inhalt, nullptr);
    ASSERT_TRUE(inhalt->Befehl(31003));
    QApplication::processEvents();

    CStpPropertyFrame* einst = EinstFenster(frame);
    ASSERT_NE(einst, nullptr);
    CStpLayout& layout = rahmen->findChild<CStpDisView*>()->GetLayout();
    EXPECT_EQ(einst->GetLayout(), &layout);
    EXPECT_EQ(layout.m_pEinstFenster->GetRahmen(), einst);
    EXPECT_EQ(einst->windowTitle().toStdString(),
              "Format 30 - Stunden der Woche waagrecht, Klassen (Lehrer, Räume) senkrecht");
    EXPECT_EQ(einst->size(), QSize(457, 353));
    EXPECT_EQ(einst->x(), frame.MdiArea()->viewport()->width() - 457 - 10);
    EXPECT_EQ(einst->y(), 0);
    // The view hosts the sheet over its whole area.
    auto* form = einst->findChild<CStpEinstForm*>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetBlatt(), nullptr);
    EXPECT_EQ(form->GetBlatt()->geometry(), form->rect());

    // Again: the open window comes to the top, no second one.
    const auto anzahl = frame.MdiArea()->subWindowList().size();
    frame.MdiArea()->setActiveSubWindow(rahmen);
    ASSERT_TRUE(inhalt->Befehl(31003));
    QApplication::processEvents();
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), anzahl);
    EXPECT_EQ(frame.MdiArea()->activeSubWindow(), einst);

    // Enlarged and closed: the next settings window takes that size.
    einst->resize(600, 400);
    einst->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EinstFenster(frame), nullptr);
    EXPECT_FALSE(layout.m_pEinstFenster->HatRahmen());
    EXPECT_EQ(CFensterStpEinst::LetzteGroesse(), std::pair(600, 400));
    const CFensterStpEinst neues;
    EXPECT_EQ(std::pair(neues.m_nBreite, neues.m_nHoehe), std::pair(600, 400));
}

TEST_F(StpEinstRahmenTest, TheSettingsWindowClosesWithItsTimetableWindow)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    CChildFrame* rahmen = Oeffnen(frame);
    ASSERT_NE(rahmen, nullptr);
    CStpPropertyFrame* einst = Einstellungen(frame, *rahmen);
    ASSERT_NE(einst, nullptr);
    // The static descriptor belongs to no layout and opens nothing.
    const auto anzahl = frame.MdiArea()->subWindowList().size();
    TheStpEinstFenster().Open(0);
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), anzahl);
    EXPECT_FALSE(TheStpEinstFenster().HatRahmen());
    // The view hosts the format sheet of the timetable's format; it is the
    // current sheet of the field editors.
    QPointer<CEinstPropSheet> sheet = qobject_cast<CEinstPropSheet*>(einst->findChild<CStpEinstForm*>()->GetBlatt());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetStp(), stp);
    EXPECT_EQ(sheet->GetLayout(), &rahmen->findChild<CStpDisView*>()->GetLayout());
    EXPECT_EQ(GetEinstSheet(), static_cast<IEinstSheet*>(sheet.data()));
    rahmen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EinstFenster(frame), nullptr);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(GetEinstSheet(), nullptr);
}

TEST_F(StpEinstRahmenTest, TheSheetsCancelAndOkCloseTheSettingsWindow)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    CChildFrame* rahmen = Oeffnen(frame);
    ASSERT_NE(rahmen, nullptr);
    stp->m_nKopfZeilen = 1;
    for (const int knopf : {CEinstPropSheet::kIdAbbrechen, CEinstPropSheet::kIdOk}) {
        CStpPropertyFrame* einst = Einstellungen(frame, *rahmen);
        ASSERT_NE(einst, nullptr);
        auto* sheet = einst->findChild<CEinstPropSheet*>();
        ASSERT_NE(sheet, nullptr);
        sheet->Kopie().m_nKopfZeilen = 3;
        auto* taste = sheet->Allgemein().findChild<QPushButton*>(QString::number(knopf));
        ASSERT_NE(taste, nullptr);
        taste->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(EinstFenster(frame), nullptr) << knopf;
        EXPECT_EQ(stp->m_nKopfZeilen, knopf == CEinstPropSheet::kIdOk ? 3 : 1) << knopf;
    }
}

TEST_F(StpEinstRahmenTest, TheFormatButtonAsksTheBasicFormDialog)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    CChildFrame* rahmen = Oeffnen(frame);
    ASSERT_NE(rahmen, nullptr);
    CStpPropertyFrame* einst = Einstellungen(frame, *rahmen);
    ASSERT_NE(einst, nullptr);
    auto* sheet = einst->findChild<CEinstPropSheet*>();
    ASSERT_NE(sheet, nullptr);
    const int vorher = stp->m_nFormat;
    bool gefragt = false;
    QTimer::singleShot(0, [&gefragt] {
        auto* dialog = qobject_cast<CGrundformDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        gefragt = true;
        dialog->Knopf(1)->click();
        dialog->accept();
    });
    sheet->Allgemein().findChild<QPushButton*>(QString::number(CEinstAlg::kIdFormat))->click();
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(sheet->Kopie().m_nFormat, CGrundformDlg::kFormen[1]);
    EXPECT_EQ(stp->m_nFormat, vorher);  // the format waits for Apply
}

TEST_F(StpEinstRahmenTest, LightModeOpensOnlyTheLessonFieldEditor)
{
    EinstRahmenAnmelden();
    CProgModus::SetLightModus(true);
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    frame.resize(1200, 900);
    CChildFrame* rahmen = Oeffnen(frame);
    ASSERT_NE(rahmen, nullptr);
    CStpPropertyFrame* einst = Einstellungen(frame, *rahmen);
    ASSERT_NE(einst, nullptr);
    EXPECT_FALSE(einst->isVisible());
    auto* sheet = einst->findChild<CEinstPropSheet*>();
    ASSERT_NE(sheet, nullptr);
    CEinstEditor* editor = sheet->GetEditor(IEinstSheet::kSlotStunde);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_nArt, CEinstEditor::kStunde);
    int editoren = 0;
    for (QMdiSubWindow* fenster : frame.MdiArea()->subWindowList()) {
        if (fenster->findChild<CEinstView*>() != nullptr) ++editoren;
    }
    EXPECT_EQ(editoren, 1);
}

}  // namespace
