// The field-editor windows of the format sheet: where they open, the two
// panes of their frame, and closing them from the editor.

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QSplitter>

#include "document/ui/childframe.h"
#include "timetable/ui/einstrahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/fenster.h"
#include "support/datenschule.h"
#include "support/einstsheetfake.h"
#include "support/vorlagen_testapp.h"
#include "model/daten.h"
#include "timetable/einstfenster.h"
#include "timetable/ui/einstalg.h"
#include "timetable/ui/einstformbasis.h"
#include "timetable/ui/einstpropsheet.h"
#include "timetable/ui/einstview.h"
#include "timetable/ui/kopfformen.h"
#include "timetable/ui/stufenform.h"

namespace {

class EinstRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        umfeld.app->SetupSettingsStores(std::nullopt);
        ASSERT_NE(umfeld.manager->OnFileNew(), nullptr);
        ChildFrameAnmelden();
        EinstRahmenAnmelden();
        sheet.stp.m_nSpaltenBreite = 100;
        sheet.stp.m_nZeilenHoehe = 60;
        CStp::ClearFeldListe(sheet.stp.m_aKlaFelder);
        sheet.stp.m_aKlaFelder.push_back(CEinstSheetFake::Def('L', 0, 0, 30));
        sheet.stp.m_aKlaFelder.push_back(CEinstSheetFake::Def('R', 0, -20, 30));
        SetEinstSheet(&sheet);
    }
    void TearDown() override
    {
        SetEinstSheet(nullptr);
        CChildFrame::SetClientFabrik(CChildFrame::kFormatLayout, {});
        SetEinstEditorOeffner(nullptr);
        SetEinstFormFabrik({});
        TheDaten().m_pEinstStp = nullptr;
        RegisterRahmenKlasse("CChildFrame", {});
        umfeld.manager->CloseAllDocuments();
        datenschule::Leeren();
    }

    CVorlagenTestUmfeld umfeld{"einstrahmen", nullptr};
    CEinstSheetFake sheet;
    CFenster fenster;
};

TEST(EinstFensterLageTest, PlaceBySizeOfTheMainFrame)
{
    EXPECT_EQ(EinstFensterLage(kEinstFensterStunde, 1000, 600), (CEinstFensterLage{5, 0, 416, 510}));
    EXPECT_EQ(EinstFensterLage(kEinstFensterSpalte, 1000, 600), (CEinstFensterLage{25, 40, 402, 510}));
    EXPECT_EQ(EinstFensterLage(kEinstFensterZeile, 1000, 600), (CEinstFensterLage{15, 20, 402, 510}));
    // The single-timetable heading opens below the middle, 90 % wide.
    EXPECT_EQ(EinstFensterLage(kEinstFensterTitel, 1000, 600), (CEinstFensterLage{90, 276, 900, 276}));
    EXPECT_EQ(EinstFensterLage(7, 1000, 600), (CEinstFensterLage{5, 0, 402, 510}));
    EXPECT_EQ(EinstFormHoehe(CEinstEditor::kStunde, 600), 234);
    EXPECT_EQ(EinstFormHoehe(CEinstEditor::kWoche, 600), 182);
    EXPECT_EQ(EinstFormHoehe(CEinstEditor::kTitel, 600), 78);
}

TEST_F(EinstRahmenTest, LessonFieldEditorOpensWithFormAboveAndViewBelow)
{
    CMainFrame frame(*umfeld.app);
    frame.resize(1200, 800);
    frame.show();
    QApplication::processEvents();
    const QSize client = frame.MdiArea()->viewport()->size();
    OpenEinstEditor(kEinstFensterStunde, fenster);
    QApplication::processEvents();
    const auto fenster_ = frame.MdiArea()->subWindowList();
    ASSERT_EQ(fenster_.size(), 1);
    QMdiSubWindow* rahmen = fenster_.front();
    auto* sicht = rahmen->findChild<CEinstView*>();
    ASSERT_NE(sicht, nullptr);
    EXPECT_EQ(sicht->m_nArt, CEinstEditor::kStunde);
    EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotStunde), sicht);
    const CEinstFensterLage lage = EinstFensterLage(kEinstFensterStunde, client.width(), client.height());
    // The frame stands where its layout puts it, as wide as that gives
    // unless its form needs more.
    const int breite = std::max(lage.breite, rahmen->minimumSizeHint().width());
    EXPECT_EQ(rahmen->geometry(), QRect(lage.x, lage.y, breite, lage.hoehe));
    EXPECT_EQ(fenster.m_nBreite, breite);
    auto* splitter = rahmen->findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(1), sicht);
    EXPECT_NE(rahmen->windowTitle().indexOf("Stundenplan-Stunde"), -1);

    // The editor commits and closes its own window.
    sicht->m_pRahmen->m_nBreite += 7;
    CEinstEditor::CommitAndClose(sicht, CEinstEditor::kCommit | CEinstEditor::kSchliessen);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(sheet.stp.m_nSpaltenBreite, 107);
    EXPECT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotStunde), nullptr);
}

TEST_F(EinstRahmenTest, FormatSheetsEditorsCarryTheirFormsAndCloseEachOther)
{
    CMainFrame frame(*umfeld.app);
    frame.resize(1200, 800);
    frame.show();
    QApplication::processEvents();
    const auto editorFenster = [&frame] { return frame.MdiArea()->subWindowList(); };
    CStp& stp = sheet.stp;
    stp.m_aKlaFelder.front()->m_nProzent = 100;
    TheDaten().m_pEinstStp = &stp;
    {
        CEinstPropSheet blatt(nullptr);
        blatt.Allgemein().OnEditor(CEinstPropSheet::kEditorFeld);
        QApplication::processEvents();
        ASSERT_EQ(editorFenster().size(), 1);
        auto* sicht = editorFenster().front()->findChild<CEinstView*>();
        ASSERT_NE(sicht, nullptr);
        EXPECT_EQ(blatt.GetEditor(IEinstSheet::kSlotStunde), sicht);
        // The upper pane is the lesson field's form, working on this view.
        auto* form = qobject_cast<CStufenForm*>(editorFenster().front()->findChild<QSplitter*>()->widget(0));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetSicht(), &sicht->GetSicht());
        EXPECT_EQ(blatt.m_apFormen[einstform::kStufen], form);

        // The form changes the view's first field, not yet the working copy.
        sicht->GetSicht().SetSelectedIndex(1);
        form->Refresh();
        form->Control<QLineEdit>(CEinstFormBasis::kIdProzent)->setText("150");
        EXPECT_EQ(sicht->Feld(1)->m_nProzent, 150);
        EXPECT_EQ(blatt.Kopie().m_aKlaFelder.front()->m_nProzent, 100);

        // A heading editor commits and closes the lesson-field editor.
        blatt.Allgemein().OnEditor(CEinstPropSheet::kEditorSpalten);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(blatt.GetEditor(IEinstSheet::kSlotStunde), nullptr);
        EXPECT_EQ(blatt.Kopie().m_aKlaFelder.front()->m_nProzent, 150);
        ASSERT_EQ(editorFenster().size(), 1);
        EXPECT_NE(qobject_cast<CUebwForm01*>(editorFenster().front()->findChild<QSplitter*>()->widget(0)), nullptr);
        EXPECT_EQ(stp.m_aKlaFelder.front()->m_nProzent, 100);  // the format waits for Apply
        blatt.Apply();
        EXPECT_EQ(stp.m_aKlaFelder.front()->m_nProzent, 150);
    }
    // The sheet's end closes its editors.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(editorFenster().isEmpty());
}

TEST_F(EinstRahmenTest, WithoutSheetNoWindowOpens)
{
    CMainFrame frame(*umfeld.app);
    SetEinstSheet(nullptr);
    OpenEinstEditor(kEinstFensterStunde, fenster);
    QApplication::processEvents();
    EXPECT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
}

}  // namespace
