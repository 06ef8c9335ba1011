// Print, preview and HTML copy of a timetable window's view, offscreen:
// the print choice comes up for a print and a preview, a print without
// asking writes the PDF file with a page per week, the copy puts the
// timetable on the clipboard without any dialog, and the view shows what
// it showed before.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/zeitraster.h"
#include "report/ui/reportview.h"
#include "report/ui/vorschau.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/stpdruckformat.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpdruckdlg.h"

namespace {

class StpDisViewDruckTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::Meldungen().Clear();
        StpDruckFormat(m_Stp);
        CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}}, 1);
        koppschule::Platziere(unt, 0, TheZeitraster().GetStundenNr(2, 3));
        m_pSicht = std::make_unique<CStpDisView>(m_Stp, nullptr);
        m_pSicht->resize(600, 400);
        m_pSicht->show();
        m_pSicht->OnInitialUpdate();
        m_pSicht->GetLayout().m_pElement = m_Schule.k1b;
        m_pSicht->GetLayout().m_pLetztesElement = nullptr;
        m_pSicht->GetLayout().Fill();
        m_Pdf = testenv::FreshDir("stpdisview_druck") / "plan.pdf";
        m_pSicht->DruckSicht().SetPdfDatei(QString::fromStdString(m_Pdf.string()));
    }
    void TearDown() override
    {
        m_pSicht.reset();
        SchuljahrSchulTest::TearDown();
    }

    // Pages of the PDF file (its page objects).
    int PdfSeiten() const
    {
        std::ifstream datei(m_Pdf, std::ios::binary);
        std::ostringstream inhalt;
        inhalt << datei.rdbuf();
        const std::string text = inhalt.str();
        int seiten = 0;
        for (std::size_t pos = text.find("/Type /Page"); pos != std::string::npos; pos = text.find("/Type /Page", pos + 1)) {
            if (text.compare(pos, 12, "/Type /Pages") != 0) ++seiten;
        }
        return seiten;
    }

    CStp m_Stp{'K', 1};
    std::unique_ptr<CStpDisView> m_pSicht;
    std::filesystem::path m_Pdf;
};

TEST_F(StpDisViewDruckTest, APrintWithoutAskingWritesAPagePerWeekAndKeepsTheView)
{
    const int zeile = m_pSicht->GetLayout().m_nErsteZeile;
    m_Stp.SetFlag(CStp::kWochenModus, true);
    m_Stp.m_nVonTag = testenv::Datum(20240909).GetTag();
    m_Stp.m_nBisTag = m_Stp.m_nVonTag + 14;  // 15 days: 3 weeks
    m_pSicht->GetDis().m_bOhneDruckDialog = true;
    ASSERT_TRUE(m_pSicht->Befehl(CStpDisView::kDrucken));
    EXPECT_EQ(PdfSeiten(), 3);
    EXPECT_FALSE(m_pSicht->GetDis().m_bOhneDruckDialog);
    EXPECT_EQ(m_pSicht->GetLayout().m_pElement, m_Schule.k1b);
    EXPECT_EQ(m_pSicht->GetLayout().m_nErsteZeile, zeile);
    EXPECT_EQ(m_pSicht->GetLayout().m_nFlags & CStpLayout::kDrucken, 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(StpDisViewDruckTest, ThePreviewAsksForTheElementsFirstAndACancelEndsQuietly)
{
    int auswahl = 0;
    int vorschau = 0;
    const auto druckWahl = [&auswahl](bool ok) {
        QTimer::singleShot(0, [&auswahl, ok] {
            if (auto* dialog = qobject_cast<CStpDruckDlg*>(QApplication::activeModalWidget())) {
                ++auswahl;
                ok ? dialog->OnOK() : dialog->reject();
            }
        });
    };
    QObject::connect(&m_pSicht->DruckSicht(), &CReportView::VorschauGeoeffnet, [&vorschau](CPreviewReport* dialog) {
        ++vorschau;
        QTimer::singleShot(0, dialog, [dialog] { dialog->OnPreviewClose(); });
    });
    druckWahl(true);
    ASSERT_TRUE(m_pSicht->Befehl(CStpDisView::kVorschau));
    EXPECT_EQ(auswahl, 1);
    EXPECT_EQ(vorschau, 1);
    druckWahl(false);
    ASSERT_TRUE(m_pSicht->Befehl(CStpDisView::kVorschau));
    EXPECT_EQ(auswahl, 2);
    EXPECT_EQ(vorschau, 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_pSicht->GetLayout().m_pElement, m_Schule.k1b);
}

TEST_F(StpDisViewDruckTest, TheHtmlCopyPutsTheShownTimetableOnTheClipboardWithoutADialog)
{
    int dialoge = 0;
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, [&dialoge] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++dialoge;
            modal->close();
        }
    });
    waechter.start(0);
    m_Schule.de->m_strName = "D&E";
    ASSERT_EQ(m_pSicht->BefehlFrei(CStpDisView::kHtmlKopieren), std::optional<bool>(true));
    ASSERT_TRUE(m_pSicht->Befehl(CStpDisView::kHtmlKopieren));
    waechter.stop();
    EXPECT_EQ(dialoge, 0);
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    ASSERT_TRUE(daten->hasHtml());
    const std::string html = daten->html().toStdString();
    EXPECT_NE(html.find("<TABLE"), std::string::npos);
    EXPECT_NE(html.find("D&amp;E"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_Pdf));
    EXPECT_EQ(m_pSicht->GetLayout().m_pElement, m_Schule.k1b);
    EXPECT_EQ(m_pSicht->GetLayout().m_nFlags & (CStpLayout::kDrucken | CStpLayout::kHtml), 0);
}

}  // namespace
