// The windows of the Irish returns driven as a user drives them: the export
// page of the sheet, the TLR diagnosis window and the forms TL1 and TL3
// printed to PDF.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <memory>
#include <sstream>

#include "base/happ.h"
#include "base/land.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/other/berichttl.h"
#include "interfaces/other/imextlr.h"
#include "interfaces/other/tlrdiagitem.h"
#include "interfaces/other/tlrlauf.h"
#include "interfaces/other/tlrschule.h"
#include "interfaces/other/ui/tlrdiagview.h"
#include "interfaces/other/ui/tlrexportseite.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/landregeln_hinweis.h"
#include "model/unt.h"
#include "report/ui/reportview.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"

namespace {

class TlrFensterTest : public TlrAppTest {
protected:
    // The window with the problems of the checks, as it first shows.
    std::unique_ptr<CTLRDiagView> Fenster()
    {
        const std::unique_ptr<CRegelHinweisListe> hinweise = TlrPruefen();
        auto view = std::make_unique<CTLRDiagView>(TlrDiagListe(*hinweise));
        view->resize(600, 400);
        view->OnInitialUpdate();
        return view;
    }
    // The form printed to a PDF file, as text.
    std::string Pdf(std::unique_ptr<CBericht> bericht, const std::string& name)
    {
        const std::filesystem::path pdf = m_Ordner / name;
        CReportView ansicht;
        ansicht.SetPdfDatei(QtText(pdf.string()));
        bericht->SetDirekt(1);
        ansicht.SetBericht(std::move(bericht));
        ansicht.FilePrint();
        return ProzessAusgabe("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    }
};

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

TEST_F(TlrFensterTest, TheDiagnosisWindowListsTheProblemsInTheStoredOrder)
{
    m_pApp->WriteSettingString("TLR", "DiagColOrder", "543210", 1);
    {
        const auto view = Fenster();
        CVSFlexGrid& g = view->Grid();
        const std::size_t anzahl = view->GetListe()->size();
        ASSERT_GE(anzahl, 5U);
        EXPECT_EQ(g.GetRows(), static_cast<int>(anzahl) + 1);
        EXPECT_EQ(g.GetCols(), 6);
        EXPECT_EQ(g.GetTextMatrix(0, 5), "Nr");
        EXPECT_EQ(g.GetTextMatrix(0, 4), "Kategorie");
        EXPECT_EQ(g.GetTextMatrix(0, 3), "Fehler");
        EXPECT_EQ(g.GetTextMatrix(1, 5), "1");
        EXPECT_EQ(view->findChild<QLabel*>("16217")->text(), QtText("Fehleranzahl: " + std::to_string(anzahl)));
        EXPECT_EQ(view->findChild<QPushButton*>("16213")->text(), QStringLiteral("&Aktualisieren"));

        // Copy: the heading and rows 3 to 5, every cell ended by a tab.
        g.SetRow(3);
        g.SetRowSel(5);
        const std::vector<std::string> zeilen = Zeilen(view->KopierText());
        ASSERT_EQ(zeilen.size(), 4U);
        for (const std::string& zeile : zeilen) {
            EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '\t'), 6) << zeile;
            EXPECT_EQ(zeile.back(), '\t');
        }
        EXPECT_EQ(zeilen[1].substr(zeilen[1].rfind('\t', zeilen[1].size() - 2) + 1), "3\t");

        // A click on the problem of lesson 4 makes it and its subject current.
        int zeile = 0;
        for (int z = 1; z < g.GetRows() && zeile == 0; ++z) zeile = g.GetTextMatrix(z, 2) == "4" ? z : 0;
        ASSERT_NE(zeile, 0);
        g.SetRow(zeile);
        EXPECT_TRUE(view->ZeileWaehlen());
        EXPECT_EQ(TheDaten().m_pAktUnt, m_apUnt[3]);

        // Once the data is mended, Refresh finds nothing.
        Bereinigen();
        view->findChild<QPushButton*>("16213")->click();
        EXPECT_EQ(view->findChild<QLabel*>("16217")->text(), QStringLiteral("Fehleranzahl: 0"));
        EXPECT_EQ(g.GetRows(), 1);
    }
    EXPECT_EQ(m_pApp->GetSettingString("TLR", "DiagColOrder", "", 1), "543210");

    // A 9 leaves the number column in front.
    m_pApp->WriteSettingString("TLR", "DiagColOrder", "954321", 1);
    TheDaten().m_strSchulNummer = "12345";
    const auto view = Fenster();
    EXPECT_EQ(view->Grid().GetTextMatrix(0, 0), "Nr");
    EXPECT_EQ(view->Grid().GetTextMatrix(0, 5), "Kategorie");
}

TEST_F(TlrFensterTest, TheExportPageShowsTheRunNumberValidatesAndExports)
{
    m_pApp->WriteSettingInt("TLR", "Runnumber", 1000, 1);
    {
        CExportTLRPropertyPage seite;
        EXPECT_EQ(seite.findChild<QLabel*>("16208")->text(), QStringLiteral("Run No.: 1"));
    }
    m_pApp->WriteSettingInt("TLR", "Runnumber", 42, 1);
    CImExPropertySheet sheet(1638, nullptr, 1, "TLR");
    TlrSheetFuellen(sheet);
    auto* seite = sheet.findChild<CExportTLRPropertyPage*>();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Irland"));
    EXPECT_EQ(seite->findChild<QLabel*>("16208")->text(), QStringLiteral("Run No.: 42"));
    EXPECT_TRUE(seite->findChild<QRadioButton*>("16204")->isChecked());
    EXPECT_EQ(seite->findChild<QRadioButton*>("16215")->text(), QStringLiteral("only Report TL&3"));
    EXPECT_EQ(seite->findChild<QPushButton*>("16216")->text(), QStringLiteral("&Validate"));

    // Problems close the sheet for the diagnosis window.
    seite->findChild<QPushButton*>("16216")->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    sheet.setResult(0);

    // Clean data: the message, and the sheet stays.
    Bereinigen();
    testenv::Meldungen().Clear();
    seite->findChild<QPushButton*>("16216")->click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Keine Fehler gefunden."), std::string::npos);

    const std::filesystem::path aus = m_Ordner / "aus";
    std::filesystem::create_directories(aus);
    seite->findChild<QRadioButton*>("16205")->setChecked(true);
    seite->PfadFeld()->setText(QtText(aus.string()));
    seite->ExportKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::is_regular_file(aus / "TU61234T.06E"));
    EXPECT_EQ(seite->findChild<QLabel*>("16208")->text(), QStringLiteral("Run No.: 43"));
    EXPECT_EQ(m_pApp->GetSettingInt("TLR", "Runnumber", 0, 1), 43);

    // A preview button remembers its form and ends the sheet.
    sheet.setResult(0);
    seite->findChild<QPushButton*>("16211")->click();
    EXPECT_EQ(seite->GetVorschau(), 3);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(TlrFensterTest, TheCommandRefusesASchoolOutsideIreland)
{
    SetLandKz("DE");
    OnTimetablingReturns(nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("das Land IE bevor"), std::string::npos);
}

TEST_F(TlrFensterTest, FormsTL1AndTL3)
{
    TheDruckKopfFuss().m_strSchule = "Scoil Bhride";
    CImExTLR worker(CImExBase::kExport, {});
    worker.m_nLauf = 7;
    worker.CollectEintraege(nullptr);

    const std::string tl1 = Pdf(std::make_unique<CBerichtTL1>(worker), "tl1.pdf");
    for (const char* text : {"RUN NUMBER 007", "FOIRM TL1", "AN ROINN OIDEACHAIS - AMCHLARU ODI",
                             "DEPARTMENT OF EDUCATION - TEACHER TIMETABLING", "UIMHIR SCOILE", "12345",
                             "AINM NA SCOILE", "Scoil Bhride", "(SCHOOL.NO)", "TIMETABLE TYPE 1", "PERIOD", "MONTAG",
                             "FREITAG", "08:00 - 08:40", "11:45 - 12:25", "Leath/Page 001"}) {
        EXPECT_NE(tl1.find(text), std::string::npos) << text;
    }

    const std::string tl3 = Pdf(std::make_unique<CBerichtTL3>(worker), "tl3.pdf");
    // Hugo teaches programme 2 on Monday and Wednesday and has 80 minutes
    // of club; Schmidt's duty is unplaced, 90 minutes by its time text.
    for (const char* text : {"RUN NUMBER 007", "FOIRM TL3", "UIMHIR THAG.OIDE", "(TEACHER REF.NO)", "Hugo Huber",
                             "PN1", "1234567T", "CLAR", "(PROGRAMME)", "UAIREANTA", "(HOURS)", "TOTAL",
                             "WEEKLY CLASS CONTACT HOURS", "WEEKLY NON CLASS CONTACT HOURS", "TOTAL HOURS",
                             "CERTIFICATION", "SIGNATURE OF MANAGEMENT AUTHORITY/PRINCIPAL"}) {
        EXPECT_NE(tl3.find(text), std::string::npos) << text;
    }
    const std::vector<std::string> zeilen = Zeilen(tl3);
    const auto zeileMit = [&](const std::string& anfang, std::size_t ab) {
        for (std::size_t i = ab; i < zeilen.size(); ++i) {
            if (zeilen[i].find(anfang) != std::string::npos) return i;
        }
        return zeilen.size();
    };
    const std::size_t hugo = zeileMit("Hugo Huber", 0);
    const std::size_t programm = zeileMit(" 2 ", hugo);
    ASSERT_LT(programm, zeilen.size());
    const auto anzahl = [](const std::string& zeile, const std::string& teil) {
        int n = 0;
        for (std::size_t i = zeile.find(teil); i != std::string::npos; i = zeile.find(teil, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(anzahl(zeilen[programm], "00:40"), 2) << zeilen[programm];
    EXPECT_EQ(anzahl(zeilen[programm], "00:00"), 3) << zeilen[programm];
    EXPECT_NE(zeilen[programm].find("01:20"), std::string::npos) << zeilen[programm];
    const std::size_t kontakt = zeileMit("MBUN RANGA", hugo);
    ASSERT_LT(kontakt, zeilen.size());
    EXPECT_NE(zeilen[kontakt].find("01:20"), std::string::npos);
    EXPECT_NE(zeilen[zeileMit("AMCHLARAITHE OIDE", hugo)].find("01:20"), std::string::npos);
    EXPECT_NE(zeilen[zeileMit("TOTAL HOURS", hugo)].find("02:40"), std::string::npos);
    const std::size_t schmidt = zeileMit("Schmidt", hugo);
    ASSERT_LT(schmidt, zeilen.size());
    EXPECT_NE(zeilen[zeileMit("AMCHLARAITHE OIDE", schmidt)].find("01:30"), std::string::npos);
    EXPECT_NE(zeilen[zeileMit("MBUN RANGA", schmidt)].find("00:00"), std::string::npos);
}

}  // namespace
