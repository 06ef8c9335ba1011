// The report catalogue window and the timetable-lists window: opened by the
// command and found again, the outline of headings, print and preview of
// the chosen entry, a double-click that opens the entry in its own window,
// HTML output, and the rectangles kept in the views file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPrintPreviewWidget>
#include <QTableView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <string>

#include "app/ui/listenauswahl.h"
#include "app/ui/mainframe.h"
#include "app/ui/stplisten.h"
#include "base/standardbefehle.h"
#include "document/ui/toolbarex.h"
#include "grid/ui/vsflexgridex.h"
#include "report/bericht.h"
#include "report/listenkatalog.h"
#include "report/ui/vorschau.h"
#include "report/ui/winpreviewview.h"
#include "model/daten.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/dateiwahl.h"
#include "support/prozessausgabe.h"
#include "support/vorlagen_testapp.h"
#include "support/zeilenbericht.h"

namespace {

constexpr int kBefehlListenAuswahl = befehl::kListenAuswahl;

// A report of the catalogue: 90 lines, printed without the print dialog.
std::unique_ptr<CBericht> KatalogTestBericht(const CKatalogAuftrag& auftrag, const char* titel)
{
    auto bericht = std::make_unique<CNummernBericht>(titel, 90, &auftrag.layout, &auftrag.schrift);
    bericht->SetDirekt(1);
    return bericht;
}

// A double-click as the window system delivers it: press, release, double
// click, release.
void DoppelKlick(QWidget& flaeche, QPoint punkt)
{
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                   QEvent::MouseButtonRelease}) {
        QMouseEvent ereignis(art, QPointF(punkt), flaeche.mapToGlobal(QPointF(punkt)), Qt::LeftButton,
                             art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&flaeche, &ereignis);
    }
}

class ListenAuswahlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        ListenAuswahlAnmelden();
        // Only the test's reports: the program's own makers go again.
        for (int nummer = 1; nummer <= 15; ++nummer) SetKatalogBericht(nummer, {}, {});
        SetKatalogFormatListe({});
        // Two reports of the break supervision: the first answers OK, the
        // second the dialog's answer the test sets.
        SetKatalogBericht(
            4, [this](CKatalogAuftrag& auftrag) { ++m_nDialoge; m_strTitel = auftrag.strTitel; return 1; },
            [](const CKatalogAuftrag& auftrag) { return KatalogTestBericht(auftrag, "Aufsicht"); });
        SetKatalogBericht(
            5, [this](CKatalogAuftrag&) { ++m_nDialoge; return m_nAntwort; },
            [](const CKatalogAuftrag& auftrag) { return KatalogTestBericht(auftrag, "Tage"); });
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        SetKatalogBericht(4, {}, {});
        SetKatalogBericht(5, {}, {});
        SetListeHtmlDienste(nullptr);
        m_Umfeld.manager->CloseAllDocuments();
    }

    CChildFrameListenAuswahl* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(kBefehlListenAuswahl));
        QApplication::processEvents();
        return qobject_cast<CChildFrameListenAuswahl*>(m_Frame.MdiArea()->activeSubWindow());
    }
    [[nodiscard]] int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }
    [[nodiscard]] std::string Ansichten(const char* section) const
    {
        return m_Umfeld.app->GetSettingString(section, "WinSize", "", 3);
    }

    CVorlagenTestUmfeld m_Umfeld{"listenauswahl_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;  // the windows' commands
    CMainFrame m_Frame{*m_Umfeld.app};
    QTemporaryDir m_Ordner;
    int m_nDialoge = 0;
    int m_nAntwort = 1;
    std::string m_strTitel;
};

TEST_F(ListenAuswahlTest, CommandOpensOneCatalogueAndFindsItAgainWhereItWasLeft)
{
    CChildFrameListenAuswahl* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Listenauswahl"));
    EXPECT_EQ(rahmen->geometry(), QRect(100, 100, 300, 250));
    EXPECT_EQ(rahmen->GetFenster(), nullptr);
    EXPECT_EQ(TheDaten().m_nAnsichtsCode, CListenAuswahlForm::kAnsichtsCode);
    CListenAuswahlForm* form = rahmen->Form();
    ASSERT_NE(form, nullptr);
    // The registered reports under their heading; the second row is current.
    ASSERT_EQ(form->Grid().GetRows(), 3);
    EXPECT_EQ(form->Grid().GetTextMatrix(0, 0), "Pausenaufsichten");
    EXPECT_EQ(form->Grid().GetTextMatrix(1, 0), "Lehrer");
    EXPECT_EQ(form->Grid().GetTextMatrix(2, 0), "Tage");
    EXPECT_TRUE(form->Grid().GetProp134(0));
    EXPECT_EQ(form->Grid().GetRow(), 1);
    EXPECT_EQ(form->AktuellerEintrag()->nWert, 4);

    // Minimised, the command brings the one catalogue back.
    rahmen->showMinimized();
    EXPECT_EQ(Oeffnen(), rahmen);
    EXPECT_FALSE(rahmen->isMinimized());
    EXPECT_EQ(Fenster(), 1);

    // Closed, it leaves its rectangle for the next time.
    rahmen->setGeometry(120, 130, 320, 280);
    rahmen->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Ansichten("ListWin"), "120,130,440,410");
    CChildFrameListenAuswahl* wieder = Oeffnen();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->geometry(), QRect(120, 130, 320, 280));
}

TEST_F(ListenAuswahlTest, HeadingsFoldAndOnlyEntriesPrint)
{
    CListenAuswahlForm* form = Oeffnen()->Form();
    ASSERT_NE(form, nullptr);
    CVSFlexGridEx& g = form->Grid();
    g.SetRow(0);
    EXPECT_EQ(form->BefehlFrei(CReportView::kIdFilePrint), std::optional<bool>(false));
    EXPECT_EQ(form->BefehlFrei(CReportView::kIdFilePrintPreview), std::optional<bool>(false));
    // A double-click on the heading folds it, the next one opens it.
    QTableView& tabelle = g.Tabelle();
    const QPoint kopf = tabelle.visualRect(tabelle.model()->index(0, 0)).center();
    DoppelKlick(*tabelle.viewport(), kopf);
    EXPECT_TRUE(g.GetRowHidden(1));
    EXPECT_TRUE(g.GetRowHidden(2));
    EXPECT_TRUE(tabelle.isRowHidden(1));
    DoppelKlick(*tabelle.viewport(), kopf);
    EXPECT_FALSE(g.GetRowHidden(1));
    EXPECT_FALSE(tabelle.isRowHidden(2));
    EXPECT_EQ(m_nDialoge, 0);
    g.SetRow(2);
    EXPECT_EQ(form->BefehlFrei(CReportView::kIdFilePrint), std::optional<bool>(true));

    // The chosen entry previews after its dialog; the preview's Print
    // button prints that report without asking again.
    const QString pdf = m_Ordner.filePath(QStringLiteral("tage.pdf"));
    form->SetPdfDatei(pdf);
    int seiten = 0;
    const auto verbindung =
        QObject::connect(form, &CReportView::VorschauGeoeffnet, [&seiten](CPreviewReport* vorschau) {
            QTimer::singleShot(0, vorschau, [vorschau, &seiten] {
                if (auto* seite = vorschau->findChild<QPrintPreviewWidget*>()) seiten = seite->pageCount();
                vorschau->BefehlAusfuehren(CPreviewReport::kIdPreviewPrint);
            });
        });
    ASSERT_TRUE(m_Frame.OnBefehl(CReportView::kIdFilePrintPreview));
    QObject::disconnect(verbindung);
    EXPECT_EQ(m_nDialoge, 1);
    EXPECT_GE(seiten, 2);
    EXPECT_NE(ProzessAusgabe("pdftotext -layout '" + pdf.toStdString() + "' - 2>/dev/null").find("Tage 90"),
              std::string::npos);
    // The print command asks the dialog again.
    QFile::remove(pdf);
    ASSERT_TRUE(m_Frame.OnBefehl(CReportView::kIdFilePrint));
    EXPECT_EQ(m_nDialoge, 2);
    EXPECT_TRUE(QFile::exists(pdf));
    // Cancelled in its dialog: nothing more is printed.
    m_nAntwort = 0;
    QFile::remove(pdf);
    form->FilePrint();
    EXPECT_EQ(m_nDialoge, 3);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ListenAuswahlTest, DoubleClickShowsTheEntryInATimetableListsWindow)
{
    CChildFrameListenAuswahl* katalog = Oeffnen();
    ASSERT_NE(katalog, nullptr);
    CListenAuswahlForm* form = katalog->Form();
    QTableView& tabelle = form->Grid().Tabelle();
    DoppelKlick(*tabelle.viewport(), tabelle.visualRect(tabelle.model()->index(1, 0)).center());
    EXPECT_EQ(m_strTitel, "Pausenaufsichten");
    ASSERT_EQ(Fenster(), 2);
    auto* liste = qobject_cast<CChildFrameStpListen*>(m_Frame.MdiArea()->activeSubWindow());
    ASSERT_NE(liste, nullptr);
    // The window has the report; the catalogue keeps none.
    EXPECT_EQ(form->GetBericht(), nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Aufsicht"));
    CStpListenForm* vorschau = liste->Form();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_GE(vorschau->GetSeitenZahl(), 2);
    EXPECT_EQ(vorschau->Vorschau()->pageCount(), vorschau->GetSeitenZahl());
    ASSERT_NE(liste->GetToolBar(), nullptr);
    QAction* weiter = liste->GetToolBar()->ButtonAktion(CWinPreviewView::kNaechsteSeite);
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(weiter->toolTip(), QStringLiteral("Zur nächsten Seite blättern"));
    weiter->trigger();
    EXPECT_EQ(vorschau->Vorschau()->currentPage(), 2);
    // The menu's preview command is off in the window, its print command on.
    EXPECT_EQ(liste->BefehlFrei(CWinPreviewView::kIdFilePrintPreview), std::optional<bool>(false));
    EXPECT_EQ(liste->BefehlFrei(CWinPreviewView::kIdFilePrint), std::optional<bool>(true));

    // A second entry gets a window of its own.
    form->OnDblClick(2);
    EXPECT_EQ(Fenster(), 3);

    liste->setGeometry(50, 60, 400, 300);
    liste->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Ansichten("Preview"), "50,60,450,360");
    EXPECT_EQ(Fenster(), 2);
}

TEST_F(ListenAuswahlTest, HtmlChoiceWritesThePagesWithoutAPreview)
{
    CListenAuswahlForm* form = Oeffnen()->Form();
    ASSERT_NE(form, nullptr);
    const QString seite = m_Ordner.filePath(QStringLiteral("tage.htm"));
    CDateiWahl wahl(seite.toStdString());
    SetListeHtmlDienste(&wahl);
    m_nAntwort = kKatalogHtml;
    form->Grid().SetRow(2);
    form->FilePrintPreview();
    form->OnDblClick(2);
    EXPECT_EQ(Fenster(), 1);
    // The chosen file and, for a list of several sheets, its pages beside it.
    ASSERT_TRUE(QFile::exists(seite));
    QByteArray alle;
    for (const QString& name : QDir(m_Ordner.path()).entryList({QStringLiteral("tage*.htm")}, QDir::Files)) {
        QFile datei(m_Ordner.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        alle += datei.readAll();
    }
    EXPECT_TRUE(alle.contains("Tage 90"));
}

}  // namespace
