// The templates' frames, the file prompt on a real QFileDialog and the
// backup timer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMdiArea>
#include <QTimer>

#include "app/ui/autosavetimer.h"
#include "document/ui/mdichild.h"
#include "app/ui/vorlagendialog.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "support/vorlagen_testapp.h"
#include "base/happ.h"
#include "document/hdoc.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// What the next modal file dialog showed; it is answered with `datei`
// (accepted) or cancelled when that is empty.
struct DialogAntwort {
    fs::path datei;
    QStringList filter;
    QString titel;
    QString ordner;
    bool speichern = false;

    void Arm()
    {
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            filter = dialog->nameFilters();
            titel = dialog->windowTitle();
            ordner = dialog->directory().absolutePath();
            speichern = dialog->acceptMode() == QFileDialog::AcceptSave;
            if (datei.empty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(QString::fromStdString(datei.string()));
            static_cast<QDialog*>(dialog)->accept();  // public there
        });
    }
};

// Lets the event loop run for the time given.
void Warten(int millisekunden)
{
    QEventLoop schleife;
    QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
    schleife.exec();
}

class VorlagenUiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(QApplication::instance(), nullptr); }
    void TearDown() override
    {
        m_Bereich.closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    fs::path DatenDatei(const std::string& name) { return m_Umfeld.DatenDatei(name); }

    CVorlagenDialog m_Dialog;
    CVorlagenTestUmfeld m_Umfeld{"vorlagen_ui", &m_Dialog};
    const fs::path& m_Ordner = m_Umfeld.ordner;
    std::unique_ptr<CHApp>& m_pApp = m_Umfeld.app;
    std::unique_ptr<CHorixDocManager>& m_pManager = m_Umfeld.manager;
    QMdiArea m_Bereich;
};

TEST_F(VorlagenUiTest, FileOpenShowsThePromptAndOpensNoWindow)
{
    const fs::path datei = DatenDatei("nord.kvn");
    m_pApp->WriteSettingString("Dateiablage", "kvn", m_Ordner.string(), 1);
    std::vector<fs::path> liste;
    m_Dialog.SetDateiGeoeffnet([&liste](const fs::path& pfad) { liste.push_back(pfad); });

    DialogAntwort antwort{datei, {}, {}, {}, false};
    antwort.Arm();
    CHDoc* doc = m_pManager->OnFileOpen();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), datei);
    EXPECT_EQ(liste, std::vector<fs::path>{datei});
    EXPECT_EQ(antwort.titel, "Öffnen");
    EXPECT_FALSE(antwort.speichern);
    // File names keep their case here: both spellings of the extension are offered.
    EXPECT_EQ(antwort.filter,
              (QStringList{"kv-Horix (*.kvn *.KVN)", "kv-Horix 14.x (*.kvu *.KVU)", "Alle Dateien (*)"}));
    EXPECT_EQ(antwort.ordner.toStdString(), m_Ordner.string());
    EXPECT_TRUE(m_Bereich.subWindowList().isEmpty());
    EXPECT_EQ(m_pApp->GetSettingString("Dateiablage", "LST", "", 1), m_Ordner.string());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the wait cursor is gone
}

TEST_F(VorlagenUiTest, SavePromptListsOnlyDataFilesAndCancelGivesNone)
{
    CHDoc* doc = m_pManager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    DialogAntwort abbruch;
    abbruch.Arm();
    EXPECT_EQ(m_pManager->FrageSpeicherPfad(*doc), std::nullopt);
    EXPECT_TRUE(abbruch.speichern);
    EXPECT_EQ(abbruch.titel, "Speichern unter");
    EXPECT_EQ(abbruch.filter, QStringList{"kv-Horix (*.kvn *.KVN)"});

    DialogAntwort ja{m_Ordner / "sued", {}, {}, {}, false};
    ja.Arm();
    EXPECT_EQ(m_pManager->FrageSpeicherPfad(*doc), m_Ordner / "sued.kvn");  // the default extension
}

TEST_F(VorlagenUiTest, FramesComeFromTheTemplateAndLeaveTheDocument)
{
    CHDoc* doc = m_pManager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    int toolbar = 0;
    CHorixMDIChildWnd::SetToolbarAktualisieren([&toolbar] { ++toolbar; });

    CHorixMDIChildWnd* haupt = CreateNewFrame(*m_pManager->GetVorlage(EVorlage::Haupt), *doc, m_Bereich);
    auto* ansicht = qobject_cast<CHView*>(haupt->widget());
    ASSERT_NE(ansicht, nullptr);
    EXPECT_EQ(ansicht->GetRahmen(), haupt);
    EXPECT_EQ(ansicht->GetDocument(), doc);
    EXPECT_EQ(&haupt->GetVorlage(), m_pManager->GetVorlage(EVorlage::Haupt));

    // A template without a view: the frame builds its own client.
    CHorixMDIChildWnd* band = CreateNewFrame(*m_pManager->GetVorlage(EVorlage::Kbd), *doc, m_Bereich);
    EXPECT_EQ(band->widget(), nullptr);
    EXPECT_EQ(CHorixMDIChildWnd::GetRahmenZahl(), 2);
    EXPECT_EQ(toolbar, 1);

    haupt->close();
    band->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CHorixMDIChildWnd::GetRahmenZahl(), 0);
    EXPECT_EQ(toolbar, 2);
    EXPECT_EQ(CHDoc::GetAktuell(), doc);  // the document outlives its windows
    doc->UpdateAllViews(nullptr, 0x2000);
    CHorixMDIChildWnd::SetToolbarAktualisieren({});
}

TEST_F(VorlagenUiTest, RegisteredClassesAndTheFrameThatRefusesToClose)
{
    CHDoc* doc = m_pManager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    RegisterRahmenKlasse("CChildFrameKalender", [](CHDoc& d, const CHorixDocTemplate& v) {
        auto* rahmen = new CHorixMDIChildWnd(d, v);
        rahmen->SetFlags(rahmen->GetFlags() | CHorixMDIChildWnd::kCloseIgnorieren);
        return rahmen;
    });
    RegisterAnsichtKlasse("CHView", [](CHDoc&, CHorixMDIChildWnd&) { return new QWidget; });

    CHorixMDIChildWnd* kalender = CreateNewFrame(*m_pManager->GetVorlage(EVorlage::Kalender), *doc, m_Bereich);
    EXPECT_EQ(qobject_cast<CHView*>(kalender->widget()), nullptr);
    EXPECT_NE(kalender->widget(), nullptr);
    EXPECT_FALSE(kalender->close());
    EXPECT_FALSE(kalender->isHidden());

    RegisterRahmenKlasse("CChildFrameKalender", {});
    RegisterAnsichtKlasse("CHView", {});
    kalender->SetFlags(0);
    EXPECT_TRUE(kalender->close());
}

TEST_F(VorlagenUiTest, ClosingTheDocumentTakesAllItsFramesEvenThoseThatRefuse)
{
    CHDoc* doc = m_pManager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    CHorixMDIChildWnd* eins = CreateNewFrame(*m_pManager->GetVorlage(EVorlage::Haupt), *doc, m_Bereich);
    CHorixMDIChildWnd* zwei = CreateNewFrame(*m_pManager->GetVorlage(EVorlage::Absenz), *doc, m_Bereich);
    zwei->SetFlags(CHorixMDIChildWnd::kCloseIgnorieren);
    static_cast<void>(eins);

    DokumentRahmenSchliessen(*doc, m_Bereich);
    EXPECT_TRUE(m_Bereich.subWindowList().isEmpty());
    m_pManager->CloseAllDocuments();  // the document goes before the widgets
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CHorixMDIChildWnd::GetRahmenZahl(), 0);
}

TEST_F(VorlagenUiTest, TheTimerBacksUpOnItsTicks)
{
    const fs::path datei = DatenDatei("ost.kvn");
    CHDoc* doc = m_pManager->OpenDocumentFile(datei);
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(true);

    CAutoSaveTimer timer;
    timer.Starten(10);
    EXPECT_TRUE(timer.IsAktiv());
    EXPECT_EQ(timer.GetIntervall(), 10);
    Warten(100);
    timer.Stoppen();
    EXPECT_FALSE(timer.IsAktiv());
    EXPECT_TRUE(fs::exists(m_Ordner / "save1.kvn"));
    EXPECT_TRUE(doc->IsModified());
}

}  // namespace
