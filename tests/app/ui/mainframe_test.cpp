#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "document/befehle.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/ui/meldungbox.h"
#include "report/ui/reportview.h"

namespace {

// Presses the button with the given role on the next modal box and keeps
// what the box showed.
struct BoxAnswer {
    QMessageBox::StandardButton button;
    QString text;
    QString caption;
    bool ownerIsFrame = false;
    QWidget* frame = nullptr;

    void Arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            caption = box->windowTitle();
            ownerIsFrame = box->parentWidget() == frame;
            box->button(button)->click();
        });
    }
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorher = GetMeldungSink();
        SetMeldungSink(&sink);
    }
    void TearDown() override { SetMeldungSink(vorher); }

    CMeldungBox sink;
    IMeldungSink* vorher = nullptr;
};

TEST_F(MainFrameTest, FrameIsAnMdiWindowRegisteredForItsLifetime)
{
    CHApp app;
    {
        CMainFrame frame(app);
        EXPECT_EQ(app.m_pMainFrame, &frame);
        ASSERT_NE(frame.MdiArea(), nullptr);
        EXPECT_EQ(frame.centralWidget(), frame.MdiArea());
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(CHApp::ProgramTitle()));
    }
    EXPECT_EQ(app.m_pMainFrame, nullptr);
}

TEST_F(MainFrameTest, MessageBoxReturnsThePressedButton)
{
    CHApp app;
    CMainFrame frame(app);
    sink.SetOwner(&frame);
    frame.show();

    BoxAnswer antwort{QMessageBox::No, {}, {}, false, &frame};
    antwort.Arm();
    EXPECT_EQ(ShowMeldung(10515, "", 6505, "", 0, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(antwort.text, QString::fromUtf8("Auch in Folgeperioden ändern ?\nUnterricht löschen ?"));
    EXPECT_TRUE(antwort.ownerIsFrame);
    EXPECT_EQ(antwort.caption, QString());

    BoxAnswer ja{QMessageBox::Yes, {}, {}, false, &frame};
    ja.Arm();
    EXPECT_EQ(ShowMeldungKurz(16, MB_YESNOCANCEL), IDYES);
}

TEST_F(MainFrameTest, BoxBeforeTheMainFrameCarriesTheTitle)
{
    CHApp app;
    BoxAnswer antwort{QMessageBox::Ok, {}, {}, false, nullptr};
    antwort.Arm();
    EXPECT_EQ(ShowMeldungKurz(17), IDOK);
    EXPECT_EQ(antwort.caption, QString::fromUtf8(CHApp::ProgramTitle()));
    EXPECT_EQ(antwort.text, QString::fromUtf8("Nach Schulende"));
}

// A report view that counts the print commands it receives.
class ZaehlendeAnsicht : public CReportView {
public:
    void FilePrint() override { ++drucke; }
    void FilePrintPreview() override { ++vorschauen; }
    int drucke = 0;
    int vorschauen = 0;
};

TEST_F(MainFrameTest, PrintCommandsReachTheActiveReportView)
{
    CHApp app;
    CMainFrame frame(app);
    auto* ansicht = new ZaehlendeAnsicht;
    QMdiSubWindow* fenster = frame.MdiArea()->addSubWindow(ansicht);
    fenster->show();
    frame.MdiArea()->setActiveSubWindow(fenster);

    EXPECT_TRUE(frame.OnBefehl(CReportView::kIdFilePrint));
    EXPECT_TRUE(frame.OnBefehl(CReportView::kIdFilePrintPreview));
    EXPECT_EQ(ansicht->drucke, 1);
    EXPECT_EQ(ansicht->vorschauen, 1);
}

}  // namespace

TEST_F(MainFrameTest, ShortcutsRunTheCommandsOfTheActiveWindowAndButtonsGreyWithoutOne)
{
    CHApp app;
    CMainFrame frame(app);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CToolBarEx& haupt = *frame.Leiste(0);

    // No window takes print or preview: the buttons are grey, the keys do
    // nothing; commands not built yet are grey too.
    frame.LeistenAktualisieren();
    EXPECT_FALSE(haupt.ButtonAktion(befehl::kDrucken)->isEnabled());
    EXPECT_FALSE(haupt.ButtonAktion(befehl::kSeitenansicht)->isEnabled());
    EXPECT_FALSE(haupt.ButtonAktion(befehl::kOptimierung)->isEnabled());
    EXPECT_TRUE(haupt.ButtonAktion(befehl::kNeu)->isEnabled());
    EXPECT_TRUE(haupt.ButtonAktion(befehl::kInfoUeber)->isEnabled());

    // The active window takes them; Ctrl+W is no longer the child window's
    // own close key.
    auto* ansicht = new ZaehlendeAnsicht;
    QMdiSubWindow* fenster = frame.MdiArea()->addSubWindow(ansicht);
    fenster->show();
    frame.MdiArea()->setActiveSubWindow(fenster);
    frame.LeistenAktualisieren();
    EXPECT_TRUE(haupt.ButtonAktion(befehl::kDrucken)->isEnabled());
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&frame, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(ansicht->drucke, 1);
    EXPECT_EQ(ansicht->vorschauen, 1);
    EXPECT_TRUE(fenster->isVisible());
}
