// What the planner sees of the windows on the demo school: the windows he
// opens first stand at a usable size with a frame or maximised beside a
// maximised one, name their own frame, and show texts, never text numbers,
// on their tabs, labels, headings, buttons and tips.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/anwendung.h"
#include "document/befehle.h"
#include "app/imexmenue.h"
#include "app/kommandozeile.h"
#include "app/ui/anwendung.h"
#include "courses/ui/cccrahmen.h"
#include "app/ui/diverseeinst.h"
#include "app/ui/mainframe.h"
#include "base/happ.h"
#include "base/land.h"
#include "base/ui/qttext.h"
#include "base/meldung.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/austria/austriabefehle.h"
#include "planning/cccfenster.h"
#include "planning/diagfenster.h"
#include "planning/meldungen.h"
#include "planning/ui/diagansichten.h"
#include "planning/ui/meldungendlg.h"
#include "support/anwendung_testplattform.h"
#include "support/echtertext.h"
#include "support/testenv.h"
#include "planning/planningbefehle.h"
#include "views/viewsbefehle.h"

namespace fs = std::filesystem;

namespace {

bool Echt(const QString& text) { return IstEchterText(text.toStdString()); }

// A legend or group reads "short=long"; each side is a text of its own.
bool EchtMitGleich(const QString& text)
{
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (gleich < 0) return Echt(text);
    return Echt(text.left(gleich)) && Echt(text.mid(gleich + 1));
}

class FensterAnzeigeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path ordner = testenv::FreshDir("fensteranzeige_ui");
        m_Plattform = AnwendungTestPlattform(ordner);
        m_Schule = ordner / "demo.kvn";
        fs::copy_file(testenv::DemoDatei(), m_Schule);
        testenv::Meldungen().Clear();
        m_pApp = std::make_unique<CHApp>(m_Plattform);
        m_pAnwendung = std::make_unique<CAnwendung>(*m_pApp, ParseKommandozeile({m_Schule.string()}), CGehalteneTasten{});
        m_pUi = std::make_unique<CAnwendungUi>(*m_pAnwendung);
        SetMeldungSink(&testenv::Meldungen());
        ASSERT_TRUE(m_pAnwendung->InitInstance(*m_pUi));
        m_pFrame = m_pUi->Hauptfenster();
        ASSERT_NE(m_pFrame, nullptr);
        m_pFrame->resize(1200, 900);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        TheCccFenster().Reset();
        if (m_pFrame != nullptr) {
            m_pFrame->MdiArea()->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_pFrame->close();
            m_pAnwendung->ExitInstance(*m_pUi);
        }
        QApplication::processEvents();
    }

    // Runs the command and gives the window it opened (the active one).
    QMdiSubWindow* Oeffnen(int befehl)
    {
        EXPECT_TRUE(m_pFrame->OnBefehl(befehl)) << befehl;
        QApplication::processEvents();
        TheCccFenster().Warten();
        QApplication::processEvents();
        return m_pFrame->MdiArea()->activeSubWindow();
    }

    // The class mask, maximised.
    QMdiSubWindow* MaximierteMaske()
    {
        QMdiSubWindow* maske = Oeffnen(kKlassenMaske);
        if (maske != nullptr) maske->showMaximized();
        QApplication::processEvents();
        return maske;
    }

    static constexpr int kKlassenMaske = befehl::kStammKlassenLeiste;
    static constexpr int kPlanungsdialog = befehl::kPlanungsdialog;
    static constexpr int kCccAnalyse = 30183;
    static constexpr int kDiagnose = 30025;

    CPlattformAngaben m_Plattform;
    fs::path m_Schule;
    std::unique_ptr<CHApp> m_pApp;
    std::unique_ptr<CAnwendung> m_pAnwendung;
    std::unique_ptr<CAnwendungUi> m_pUi;
    CMainFrame* m_pFrame = nullptr;
};

// A window opened while another is maximised is maximised itself, filling
// the area with its title on its frame; restored, it stands at the place
// it was opened for, at least as large as its layout needs. Opened beside
// normal windows, it has a frame at a usable size.
TEST_F(FensterAnzeigeTest, WindowsOpenedBesideAMaximisedOneAreMaximisedAndRestoreToAUsableSize)
{
    for (const int befehl : {kPlanungsdialog, kCccAnalyse, kDiagnose}) {
        SCOPED_TRACE(befehl);
        QMdiSubWindow* maske = MaximierteMaske();
        ASSERT_NE(maske, nullptr);
        QMdiSubWindow* fenster = Oeffnen(befehl);
        ASSERT_NE(fenster, nullptr);
        ASSERT_NE(fenster, maske);
        EXPECT_TRUE(fenster->isMaximized());
        EXPECT_EQ(fenster->size(), m_pFrame->MdiArea()->viewport()->size());
        EXPECT_TRUE(Echt(fenster->windowTitle())) << fenster->windowTitle().toStdString();
        fenster->showNormal();
        QApplication::processEvents();
        const QSize mindest = fenster->minimumSizeHint();
        EXPECT_GE(fenster->width(), mindest.width());
        EXPECT_GE(fenster->height(), mindest.height());
        EXPECT_GT(fenster->height(), 200);
        fenster->close();
        maske->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const int befehl : {kCccAnalyse, kDiagnose}) {
        SCOPED_TRACE(befehl);
        QMdiSubWindow* fenster = Oeffnen(befehl);
        ASSERT_NE(fenster, nullptr);
        EXPECT_FALSE(fenster->isMaximized());
        EXPECT_GE(fenster->width(), fenster->minimumSizeHint().width());
        EXPECT_GE(fenster->height(), fenster->minimumSizeHint().height());
        EXPECT_GT(fenster->height(), 200);
        fenster->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The planning dialog names its own frame: maximised, the main window shows
// it in brackets; closed, the main window's title is its own again.
TEST_F(FensterAnzeigeTest, ThePlanningDialogTitlesItsFrameAndClosingItGivesTheMainTitleBack)
{
    const QString haupttitel = m_pFrame->windowTitle();
    QMdiSubWindow* plan = Oeffnen(kPlanungsdialog);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->windowTitle(), QStringLiteral("Planungsdialog"));
    EXPECT_EQ(m_pFrame->windowTitle(), haupttitel);
    plan->close();
    QApplication::processEvents();
    EXPECT_EQ(m_pFrame->windowTitle(), haupttitel);

    QMdiSubWindow* maske = MaximierteMaske();
    ASSERT_NE(maske, nullptr);
    plan = Oeffnen(kPlanungsdialog);
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(m_pFrame->windowTitle().endsWith(QStringLiteral("[Planungsdialog]")))
        << m_pFrame->windowTitle().toStdString();
    plan->close();
    QApplication::processEvents();
    EXPECT_FALSE(m_pFrame->windowTitle().contains(QStringLiteral("Planungsdialog")))
        << m_pFrame->windowTitle().toStdString();
}

// Tabs, toolbar tips, labels and headings of the windows a planner opens
// first are texts.
TEST_F(FensterAnzeigeTest, TabsTipsLabelsAndHeadingsShowTextsNotNumbers)
{
    struct Fall {
        int befehl;
        const char* name;
    };
    const Fall faelle[] = {{kKlassenMaske, "class mask"}, {kPlanungsdialog, "planning dialog"},
                           {kCccAnalyse, "conflict chains"}, {kDiagnose, "diagnosis"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QMdiSubWindow* fenster = Oeffnen(fall.befehl);
        ASSERT_NE(fenster, nullptr);
        for (const QTabWidget* reiter : fenster->findChildren<QTabWidget*>()) {
            for (int i = 0; i < reiter->count(); ++i) {
                EXPECT_TRUE(Echt(reiter->tabText(i))) << "tab " << i << ": " << reiter->tabText(i).toStdString();
            }
        }
        for (const QToolBar* leiste : fenster->findChildren<QToolBar*>()) {
            for (const QAction* aktion : leiste->actions()) {
                if (aktion->isSeparator() || !aktion->isVisible() || aktion->data().toInt() == 32069) continue;
                EXPECT_TRUE(Echt(aktion->toolTip()))
                    << "button " << aktion->data().toInt() << ": " << aktion->toolTip().toStdString();
            }
        }
        for (const QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
            EXPECT_TRUE(!knopf->isVisibleTo(fenster) || Echt(knopf->text())) << knopf->objectName().toStdString();
        }
    }

    // The diagnosis: every check's header, legends and defect-grid headings.
    auto* ansicht = m_pFrame->MdiArea()->activeSubWindow()->findChild<CDiagAnsicht*>();
    ASSERT_NE(ansicht, nullptr);
    CDiagFenster& diagnose = TheDiagFenster();
    ASSERT_FALSE(diagnose.m_aZeilen.empty());
    for (std::size_t i = 0; i < diagnose.m_aZeilen.size(); ++i) {
        ASSERT_TRUE(diagnose.SelectLine(static_cast<int>(i)));
        ansicht->m_pFehler->Zeichnen();
        const CDlgDiag1& fehler = *ansicht->m_pFehler;
        SCOPED_TRACE(fehler.m_pText->text().toStdString());
        EXPECT_TRUE(Echt(fehler.m_pText->text()));
        EXPECT_TRUE(EchtMitGleich(fehler.m_pGruppe->text())) << fehler.m_pGruppe->text().toStdString();
        for (const QLabel* legende : fehler.m_apLegende) {
            EXPECT_TRUE(legende->text().isEmpty() || EchtMitGleich(legende->text())) << legende->text().toStdString();
        }
        const CVSFlexGrid& grid = *fehler.m_pGrid;
        for (int spalte = 0; spalte < grid.GetCols(); ++spalte) {
            const std::string kopf = grid.GetTextMatrix(0, spalte);
            EXPECT_TRUE(kopf.empty() || IstEchterText(kopf)) << "heading " << spalte << ": " << kopf;
        }
    }
}

// The settings popup gives each of its items a key of its own: its print
// settings do not share the D of "Diverse".
TEST_F(FensterAnzeigeTest, TheSettingsPopupGivesEachItemItsOwnAccessKey)
{
    QMenu* einstellungen = nullptr;
    for (QAction* popup : m_pFrame->menuBar()->actions()) {
        if (popup->menu() != nullptr && popup->text().remove(QLatin1Char('&')) == QStringLiteral("Einstellungen")) {
            einstellungen = popup->menu();
        }
    }
    ASSERT_NE(einstellungen, nullptr);
    emit einstellungen->aboutToShow();
    std::set<QChar> tasten;
    QStringList texte;
    for (const QAction* punkt : einstellungen->actions()) {
        const QString text = punkt->text();
        const qsizetype und = text.indexOf(QLatin1Char('&'));
        if (punkt->isSeparator() || und < 0 || und + 1 >= text.size()) continue;
        texte << text;
        EXPECT_TRUE(tasten.insert(text.at(und + 1).toUpper()).second) << text.toStdString();
    }
    EXPECT_TRUE(texte.contains(QStringLiteral("&Diverse..."))) << texte.join(' ').toStdString();
}

// The settings sheet's tabs are named, and it opens at least at the size
// its layout asks for.
TEST_F(FensterAnzeigeTest, TheSettingsSheetNamesEveryTabAndOpensAtItsSizeHint)
{
    CDiverseEinst sheet(m_pFrame);
    sheet.show();
    QApplication::processEvents();
    ASSERT_GT(sheet.Seiten().count(), 0);
    EXPECT_EQ(sheet.Seiten().tabText(0), QStringLiteral("Sichern"));
    for (int i = 0; i < sheet.Seiten().count(); ++i) EXPECT_TRUE(Echt(sheet.Seiten().tabText(i))) << i;
    EXPECT_GE(sheet.width(), sheet.sizeHint().width());
    EXPECT_GE(sheet.height(), sheet.sizeHint().height());
}

// Enter in the data analysis confirms the list; it does not print.
TEST_F(FensterAnzeigeTest, EnterInTheDataAnalysisPressesOk)
{
    CMeldungen& meldungen = TheMeldungen();
    meldungen.Clear(11557);
    for (const int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        CMeldungenDlg dialog(meldungen, modus, m_pFrame);
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(dialog.Controls().ok->isDefault());
        EXPECT_FALSE(dialog.Controls().druck->isDefault());
        bool gedruckt = false;
        QObject::connect(dialog.Controls().druck, &QPushButton::clicked, [&gedruckt] { gedruckt = true; });
        QWidget* fokus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &dialog;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(fokus, &enter);
        QApplication::processEvents();
        EXPECT_FALSE(gedruckt);
        EXPECT_EQ(dialog.result(), 1);
    }
}

// The Import/Export popup of the demo school is composed anew at every
// opening from the menu mode: its own country's items without prefix in
// mode 4, every item in mode 1, one submenu per country in mode 2. The
// interfaces not built yet stay disabled, the built ones (Atlantis, DedUD)
// can be chosen; the UPIS-RAP items only at an Austrian school.
TEST_F(FensterAnzeigeTest, TheImportExportPopupFollowsTheMenuModeAtTheNextOpening)
{
    QMenu* imex = m_pFrame->Menue().Popup(befehl::kExportAltFormat);
    ASSERT_NE(imex, nullptr);
    const auto waehlbar = [](int id) { return !IstBefehlOffen(id) && id != befehl::kUpisRap && id != befehl::kFremdlehrerMdl; };
    const auto oeffnen = [imex, waehlbar] {
        emit imex->aboutToShow();
        QApplication::processEvents();
        QStringList texte;
        int kopf = 0;
        for (const QAction* punkt : imex->actions()) {
            if (kopf < 14) {
                ++kopf;
                continue;
            }
            if (punkt->menu() != nullptr) {
                emit punkt->menu()->aboutToShow();
                texte << QStringLiteral("[") + punkt->menu()->title() + QStringLiteral("]");
                for (const QAction* kind : punkt->menu()->actions()) {
                    if (!kind->isSeparator()) {
                        EXPECT_EQ(kind->isEnabled(), waehlbar(kind->data().toInt())) << kind->text().toStdString();
                    }
                    texte << (kind->isSeparator() ? QStringLiteral("-") : kind->text());
                }
            } else if (!punkt->isSeparator()) {
                EXPECT_EQ(punkt->isEnabled(), waehlbar(punkt->data().toInt())) << punkt->text().toStdString();
                texte << punkt->text();
            }
        }
        return texte;
    };
    const std::string land = GetLandKz();
    m_pAnwendung->SetImExMenuModus(4);
    const QStringList nurLand = oeffnen();
    ASSERT_EQ(land, "DE");
    EXPECT_EQ(nurLand.size(), static_cast<qsizetype>(BuildImExMenu(4, false, land).size())) << land;
    for (const QString& text : nurLand) EXPECT_FALSE(text.startsWith(QtText(land + " "))) << text.toStdString();
    m_pAnwendung->SetImExMenuModus(1);
    const QStringList alle = oeffnen();
    EXPECT_EQ(alle.size(), 45);
    EXPECT_EQ(QString(alle.front()).remove('&'), QStringLiteral("AT Schulorg. u. Lehrfächerv."));
    m_pAnwendung->SetImExMenuModus(2);
    const QStringList proLand = oeffnen();
    ASSERT_GE(proLand.size(), 6);
    EXPECT_EQ(QString(proLand.front()).remove('&'), QStringLiteral("[Österreich]"));
    EXPECT_EQ(proLand.at(4), QStringLiteral("-"));
    EXPECT_EQ(proLand.filter(QStringLiteral("[")).size(), 5);
    // Opened again, nothing is added twice.
    EXPECT_EQ(oeffnen(), proLand);
}

}  // namespace
