#include "base/standardbefehle.h"
#include "report/ui/reportview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "report/bericht.h"
#include "support/dateiwahl.h"
#include "support/prozessausgabe.h"
#include "report/listehtml.h"
#include "report/ui/vorschau.h"

namespace {

// A report of numbered lines in one column; it counts its builds and, when
// asked, lets waiting events run in the middle of a build and notes whether
// the watched window survived them.
class CZeilenBericht : public CBericht {
public:
    explicit CZeilenBericht(int zeilen) : m_nZeilen(zeilen) { SetSeitenText("Seite %3d"); }

    void Aufbauen() override
    {
        ++m_nAufbauten;
        m_nRumpf = Teil(1, 0xF7000001);
        m_nZelle = NeueZelle(m_nRumpf);
        SetZellFormat(m_nZelle, 30, 0x8);
        if (m_pBeobachtet != nullptr) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_bFensterBlieb = !m_pBeobachtet->isNull();
        }
    }
    void Abschliessen() override
    {
        for (int i = 1; i <= m_nZeilen; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "Zeile %03d", i);
            SetText(m_nZelle, text);
            NeueZeile(m_nRumpf);
        }
    }

    int m_nAufbauten = 0;
    QPointer<QWidget>* m_pBeobachtet = nullptr;
    bool m_bFensterBlieb = false;

private:
    int m_nZeilen;
    int m_nRumpf = 0;
    int m_nZelle = 0;
};

int PdfSeiten(const QString& datei)
{
    const std::string info = ProzessAusgabe("pdfinfo '" + datei.toStdString() + "' 2>/dev/null");
    const auto pos = info.find("Pages:");
    return pos == std::string::npos ? -1 : std::stoi(info.substr(pos + 6));
}

std::string PdfText(const QString& datei)
{
    return ProzessAusgabe("pdftotext -layout '" + datei.toStdString() + "' - 2>/dev/null");
}

void GeloeschteAbraeumen()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ReportView : public ::testing::Test {
protected:
    QTemporaryDir m_Ordner;
    QString Pdf(const char* name) const { return m_Ordner.filePath(QString::fromLatin1(name)); }
};

TEST_F(ReportView, HiddenViewPrintsEveryPageToPdfAndBuildsAgainForEachPrint)
{
    CReportView ansicht;  // never shown
    ansicht.SetPdfDatei(Pdf("liste.pdf"));
    auto* bericht = static_cast<CZeilenBericht*>(ansicht.SetBericht(std::make_unique<CZeilenBericht>(150)));
    bericht->SetDirekt(1);

    ansicht.Drucken(2);
    EXPECT_EQ(bericht->IsAbgebrochen(), 0);
    const int seiten = PdfSeiten(Pdf("liste.pdf"));
    EXPECT_GE(seiten, 2);
    const std::string text = PdfText(Pdf("liste.pdf"));
    EXPECT_NE(text.find("Zeile 001"), std::string::npos);
    EXPECT_NE(text.find("Zeile 150"), std::string::npos);

    // The end of the print emptied the list: the next print builds it again
    // from an empty list and gives the same pages.
    ansicht.SetPdfDatei(Pdf("wieder.pdf"));
    ansicht.Drucken(2);
    EXPECT_EQ(bericht->m_nAufbauten, 2);
    EXPECT_EQ(PdfSeiten(Pdf("wieder.pdf")), seiten);
    EXPECT_NE(PdfText(Pdf("wieder.pdf")).find("Zeile 150"), std::string::npos);
}

TEST_F(ReportView, LandscapeLayoutPrintsLandscapeSheets)
{
    CReportView ansicht;
    ansicht.SetPdfDatei(Pdf("quer.pdf"));
    CBericht* bericht = ansicht.SetBericht(std::make_unique<CZeilenBericht>(5));
    bericht->SetDirekt(1);
    bericht->Layout().SetOrientierung(CSeitenLayout::kQuerformat);
    ansicht.Drucken(2);
    const std::string info = ProzessAusgabe("pdfinfo '" + Pdf("quer.pdf").toStdString() + "'");
    double breite = 0.0;
    double hoehe = 0.0;
    const auto pos = info.find("Page size:");
    ASSERT_NE(pos, std::string::npos);
    ASSERT_EQ(std::sscanf(info.c_str() + pos, "Page size: %lf x %lf", &breite, &hoehe), 2);
    EXPECT_GT(breite, hoehe);
    EXPECT_NE(PdfText(Pdf("quer.pdf")).find("Zeile 005"), std::string::npos);
}

TEST_F(ReportView, CancelledPrintDialogPrintsNothingAndMarksTheReport)
{
    CReportView ansicht;
    ansicht.SetPdfDatei(Pdf("abbruch.pdf"));
    CBericht* bericht = ansicht.SetBericht(std::make_unique<CZeilenBericht>(5));
    bool dialogGesehen = false;
    QTimer::singleShot(0, [&dialogGesehen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogGesehen = true;
            dialog->reject();
        }
    });
    ansicht.Drucken(2);
    EXPECT_TRUE(dialogGesehen);
    EXPECT_EQ(bericht->IsAbgebrochen(), 1);
    EXPECT_FALSE(QFile::exists(Pdf("abbruch.pdf")));
}

TEST_F(ReportView, HtmlReportStoresItsPageAndPrintsNothing)
{
    const QString seite = Pdf("bericht.htm");
    CDateiWahl wahl(seite.toStdString());
    SetListeHtmlDienste(&wahl);
    CReportView ansicht;
    ansicht.SetPdfDatei(Pdf("html.pdf"));
    CBericht* bericht = ansicht.SetBericht(std::make_unique<CZeilenBericht>(3));
    bericht->SetDirekt(1);
    ASSERT_EQ(bericht->StartHtml("Zeilen"), 1);
    ansicht.Drucken(2);
    SetListeHtmlDienste(nullptr);

    EXPECT_EQ(bericht->IsAbgebrochen(), 1);
    EXPECT_EQ(bericht->m_nHtmlModus, 0);
    EXPECT_FALSE(QFile::exists(Pdf("html.pdf")));
    QFile datei(seite);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("Zeile 003"));
}

// The page size of the first page of a PDF file in points (width, height).
std::pair<double, double> PdfSeitenGroesse(const QString& datei)
{
    const std::string info = ProzessAusgabe("pdfinfo '" + datei.toStdString() + "' 2>/dev/null");
    double breite = 0.0;
    double hoehe = 0.0;
    const auto pos = info.find("Page size:");
    if (pos != std::string::npos) std::sscanf(info.c_str() + pos, "Page size: %lf x %lf", &breite, &hoehe);
    return {breite, hoehe};
}

// Answers the print dialog that opens next: its printer properties get the
// choice, then both are confirmed. `gewaehlt` tells whether the choice was made.
void DruckEigenschaftenWaehlen(std::function<bool(QDialog&)> wahl, bool& gewaehlt)
{
    QTimer::singleShot(0, [wahl = std::move(wahl), &gewaehlt] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, [dialog, wahl, &gewaehlt] {
            auto* eigenschaften = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(eigenschaften, nullptr);
            gewaehlt = wahl(*eigenschaften);
            eigenschaften->accept();
            QTimer::singleShot(0, dialog, &QDialog::accept);
        });
        dialog->findChild<QPushButton*>(QStringLiteral("properties"))->click();
    });
}

TEST_F(ReportView, OrientationAndPaperChosenInThePrintDialogReachTheLayout)
{
    CReportView ansicht;
    CBericht* bericht = ansicht.SetBericht(std::make_unique<CZeilenBericht>(150));
    ansicht.SetPdfDatei(Pdf("hoch.pdf"));
    bericht->SetDirekt(1);
    ansicht.Drucken(2);
    const int a4Seiten = PdfSeiten(Pdf("hoch.pdf"));
    const auto [a4Breite, a4Hoehe] = PdfSeitenGroesse(Pdf("hoch.pdf"));
    bericht->SetDirekt(0);

    bool gewaehlt = false;
    ansicht.SetPdfDatei(Pdf("quer.pdf"));
    DruckEigenschaftenWaehlen(
        [](QDialog& eigenschaften) {
            auto* quer = eigenschaften.findChild<QRadioButton*>(QStringLiteral("landscape"));
            if (quer != nullptr) quer->click();
            return quer != nullptr;
        },
        gewaehlt);
    ansicht.Drucken(2);
    ASSERT_TRUE(gewaehlt);
    EXPECT_TRUE(bericht->Layout().IsQuerformat());
    const auto [breite, hoehe] = PdfSeitenGroesse(Pdf("quer.pdf"));
    EXPECT_GT(breite, hoehe);
    // Paginated against the landscape page: fewer lines per page.
    EXPECT_GT(PdfSeiten(Pdf("quer.pdf")), a4Seiten);
    EXPECT_NE(PdfText(Pdf("quer.pdf")).find("Zeile 150"), std::string::npos);

    // A smaller paper: smaller sheets, paginated against them.
    bericht->Layout().SetOrientierung(CSeitenLayout::kHochformat);
    ansicht.SetPdfDatei(Pdf("a5.pdf"));
    DruckEigenschaftenWaehlen(
        [](QDialog& eigenschaften) {
            auto* papier = eigenschaften.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            const int a5 = papier != nullptr ? papier->findText(QStringLiteral("A5"), Qt::MatchStartsWith) : -1;
            if (a5 >= 0) papier->setCurrentIndex(a5);
            return a5 >= 0;
        },
        gewaehlt);
    ansicht.Drucken(2);
    ASSERT_TRUE(gewaehlt);
    const auto [a5Breite, a5Hoehe] = PdfSeitenGroesse(Pdf("a5.pdf"));
    EXPECT_LT(a5Breite, a4Breite);
    EXPECT_LT(a5Hoehe, a4Hoehe);
    EXPECT_GT(PdfSeiten(Pdf("a5.pdf")), a4Seiten);
    EXPECT_NE(PdfText(Pdf("a5.pdf")).find("Zeile 150"), std::string::npos);
}

TEST_F(ReportView, PrintsOnlyThePagesChosenInThePrintDialog)
{
    CReportView ansicht;
    ansicht.SetPdfDatei(Pdf("seite2.pdf"));
    ansicht.SetBericht(std::make_unique<CZeilenBericht>(150));
    int hoechste = 0;
    QTimer::singleShot(0, [&hoechste] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* von = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* bis = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_TRUE(von != nullptr && bis != nullptr);
        hoechste = bis->maximum();  // the report's page count
        dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->click();
        von->setValue(2);
        bis->setValue(2);
        dialog->accept();
    });
    ansicht.Drucken(2);
    EXPECT_GE(hoechste, 3);
    EXPECT_EQ(PdfSeiten(Pdf("seite2.pdf")), 1);
    const std::string text = PdfText(Pdf("seite2.pdf"));
    EXPECT_NE(text.find("Zeile"), std::string::npos);
    EXPECT_EQ(text.find("Zeile 001"), std::string::npos);
    EXPECT_EQ(text.find("Zeile 150"), std::string::npos);
}

TEST_F(ReportView, LandscapeChosenInThePreviewReachesTheLayout)
{
    CReportView ansicht;
    auto* bericht = static_cast<CZeilenBericht*>(ansicht.SetBericht(std::make_unique<CZeilenBericht>(20)));
    bool gewaehlt = false;
    QObject::connect(&ansicht, &CReportView::VorschauGeoeffnet, [&gewaehlt](CPreviewReport* vorschau) {
        QTimer::singleShot(0, vorschau, [vorschau, &gewaehlt] {
            const QString quer = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
            for (QAction* aktion : vorschau->findChildren<QAction*>()) {
                if (aktion->text() != quer) continue;
                aktion->trigger();
                gewaehlt = true;
            }
            vorschau->OnPreviewClose();
        });
    });
    ansicht.Drucken(1);
    ASSERT_TRUE(gewaehlt);
    EXPECT_TRUE(bericht->Layout().IsQuerformat());
    EXPECT_GE(bericht->m_nAufbauten, 2);  // rendered again for the new orientation
}

TEST_F(ReportView, PrintAndPreviewCommandsReachTheView)
{
    // A view whose commands make their report first, as subclasses do.
    class CEigeneAnsicht : public CReportView {
    public:
        void FilePrint() override
        {
            ++drucke;
            if (IsDruckAusVorschau() == 0) SetBericht(std::make_unique<CZeilenBericht>(3))->SetDirekt(1);
            CReportView::FilePrint();
        }
        void FilePrintPreview() override
        {
            ++vorschauen;
            SetBericht(std::make_unique<CZeilenBericht>(3))->SetDirekt(1);
            CReportView::FilePrintPreview();
        }
        int drucke = 0;
        int vorschauen = 0;
    } ansicht;
    ansicht.SetPdfDatei(Pdf("befehl.pdf"));
    EXPECT_TRUE(ansicht.BefehlAusfuehren(CReportView::kIdFilePrint));
    EXPECT_EQ(ansicht.drucke, 1);
    EXPECT_TRUE(QFile::exists(Pdf("befehl.pdf")));
    EXPECT_FALSE(ansicht.BefehlAusfuehren(befehl::kAlleFensterSchliessen));

    // The preview ends through "close all windows"; through its Print
    // command it ends and prints.
    for (const int befehl : {CPreviewReport::kIdAlleFensterSchliessen, CPreviewReport::kIdPreviewPrint}) {
        QMetaObject::Connection verbindung =
            QObject::connect(&ansicht, &CReportView::VorschauGeoeffnet, [befehl](CPreviewReport* vorschau) {
                QTimer::singleShot(0, vorschau, [vorschau, befehl] { EXPECT_TRUE(vorschau->BefehlAusfuehren(befehl)); });
            });
        EXPECT_TRUE(ansicht.BefehlAusfuehren(CReportView::kIdFilePrintPreview));
        QObject::disconnect(verbindung);
    }
    EXPECT_EQ(ansicht.vorschauen, 2);
    EXPECT_EQ(ansicht.drucke, 2);  // the print from the preview
    EXPECT_EQ(ansicht.GetBericht()->IsAbgebrochen(), 0);

    // The report window's frame takes the print command and does nothing.
    CReportChildFrame rahmen;
    EXPECT_TRUE(rahmen.BefehlAusfuehren(CReportView::kIdFilePrint));
    EXPECT_FALSE(rahmen.BefehlAusfuehren(CReportView::kIdFilePrintPreview));
}

class BerichtFenster : public ReportView {
protected:
    BerichtFenster() { m_Haupt.setCentralWidget(m_pBereich); }
    QMainWindow m_Haupt;
    QMdiArea* m_pBereich = new QMdiArea;  // owned by the main window
};

TEST_F(BerichtFenster, OpeningASecondWindowClosesTheFirst)
{
    QPointer<CReportChildFrame> erstes = OpenBerichtFenster(&m_Haupt);
    ASSERT_FALSE(erstes.isNull());
    EXPECT_TRUE(erstes->isMinimized());
    ASSERT_NE(erstes->GetReportView(), nullptr);
    QPointer<CReportChildFrame> zweites = OpenBerichtFenster(&m_Haupt);
    GeloeschteAbraeumen();
    EXPECT_TRUE(erstes.isNull());
    EXPECT_FALSE(zweites.isNull());

    QWidget ohneBereich;
    EXPECT_EQ(OpenBerichtFenster(&ohneBereich), nullptr);
}

TEST_F(BerichtFenster, WindowClosesWhenItsPreviewEnds)
{
    QPointer<CReportChildFrame> rahmen = OpenBerichtFenster(&m_Haupt);
    ASSERT_FALSE(rahmen.isNull());
    CReportView* ansicht = rahmen->GetReportView();
    auto* bericht = static_cast<CZeilenBericht*>(ansicht->SetBericht(std::make_unique<CZeilenBericht>(80)));
    QObject::connect(ansicht, &CReportView::VorschauGeoeffnet, [](CPreviewReport* vorschau) {
        QTimer::singleShot(0, vorschau, [vorschau] { vorschau->OnPreviewClose(); });
    });
    ansicht->SetAutoClose(1);
    ansicht->Drucken(1);
    EXPECT_GE(bericht->m_nAufbauten, 1);  // every preview render builds the whole report
    GeloeschteAbraeumen();
    EXPECT_TRUE(rahmen.isNull());
}

TEST_F(BerichtFenster, PrintFromPreviewPrintsTheSameReportAndTheWindowWaitsForIt)
{
    QPointer<CReportChildFrame> rahmen = OpenBerichtFenster(&m_Haupt);
    ASSERT_FALSE(rahmen.isNull());
    CReportView* ansicht = rahmen->GetReportView();
    ansicht->SetPdfDatei(Pdf("vorschau.pdf"));
    auto* bericht = static_cast<CZeilenBericht*>(ansicht->SetBericht(std::make_unique<CZeilenBericht>(150)));
    bericht->SetDirekt(1);
    QPointer<QWidget> beobachtet = rahmen.data();
    int aufbautenVorschau = 0;
    QObject::connect(ansicht, &CReportView::VorschauGeoeffnet, [&](CPreviewReport* vorschau) {
        ASSERT_NE(vorschau->DruckAktion(), nullptr);
        QTimer::singleShot(0, vorschau, [&, vorschau] {
            // The builds from here on are the print's; they let waiting
            // events run while the window is watched.
            aufbautenVorschau = bericht->m_nAufbauten;
            bericht->m_pBeobachtet = &beobachtet;
            vorschau->DruckAktion()->trigger();
        });
    });
    ansicht->SetAutoClose(1);
    ansicht->Drucken(1);

    EXPECT_GT(bericht->m_nAufbauten, aufbautenVorschau);
    EXPECT_TRUE(bericht->m_bFensterBlieb);  // the close waited while the print was built
    EXPECT_EQ(ansicht->IsDruckAusVorschau(), 0);
    EXPECT_EQ(bericht->IsAbgebrochen(), 0);
    EXPECT_GE(PdfSeiten(Pdf("vorschau.pdf")), 2);
    EXPECT_NE(PdfText(Pdf("vorschau.pdf")).find("Zeile 150"), std::string::npos);
    GeloeschteAbraeumen();
    EXPECT_TRUE(rahmen.isNull());
}

}  // namespace
