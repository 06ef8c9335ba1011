// The web page of the Info sheet and the booking window offscreen, against
// a loopback web server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <chrono>
#include <memory>

#include "base/happ.h"
#include "base/md5.h"
#include "base/ui/fortschrittdlg.h"
#include "base/winstil.h"
#include "calendar/kalender.h"
#include "interfaces/webserver_http.h"
#include "interfaces/ui/imexsheet.h"
#include "model/elliste.h"
#include "model/le.h"
#include "publishing/infoausgabe.h"
#include "publishing/ui/webbuchung_fenster.h"
#include "publishing/ui/webexport_seite.h"
#include "support/anwendung_testplattform.h"
#include "support/passwortspeicher.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "support/webserver_testserver.h"

namespace {

template <class T>
T& WebKind(QWidget& eltern, const char* name)
{
    T* kind = eltern.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(kind, nullptr) << name;
    return *kind;
}

class WebSeiteTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::SetZeitraster(5, 6);
        TheKalender().Build();
        app = std::make_unique<CHApp>(AnwendungTestPlattform(testenv::FreshDir("webseite")));
        app->SetupSettingsStores(std::nullopt);
        TheInfoAusgabe().SetMailPasswortSpeicher(SpeicherMitMerker(speicher));
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        delete FindRBImportWindow();
        sheet.reset();
        TheInfoAusgabe().Reset();
        testenv::Meldungen().Clear();
        app.reset();
        TheKalender().DeleteTage();
        testenv::SetZeitraster(0, 0);
        SchuljahrSchulTest::TearDown();
    }
    CExportDBPropertyPage& Oeffnen(int port)
    {
        app->WriteSettingString("Borvalo", "Servername", "127.0.0.1", 1);
        app->WriteSettingInt("Borvalo", "ServerPort", port, 1);
        sheet = std::make_unique<CImExPropertySheet>("Info", nullptr, 0, "Info");
        seite = new CExportDBPropertyPage(sheet.get());
        sheet->AddPage(seite, "Borvalo");
        return *seite;
    }
    static std::vector<std::string> Texte()
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }

    std::unique_ptr<CHApp> app;
    CSpeicherPasswoerter* speicher = nullptr;
    std::unique_ptr<CImExPropertySheet> sheet;
    CExportDBPropertyPage* seite = nullptr;
};

}  // namespace

TEST_F(WebSeiteTest, UploadSendsTheTypedPasswordOnlyAsDigestAndShowsTheReply)
{
    CWebTestServer server(200, "0\nStammdaten \xfc" "bernommen\n");  // the school's code page
    CExportDBPropertyPage& p = Oeffnen(server.Port());
    EXPECT_EQ(WebKind<QLineEdit>(p, "server").text(), "127.0.0.1");
    EXPECT_EQ(WebKind<QSpinBox>(p, "port").value(), server.Port());
    EXPECT_FALSE(WebKind<QPushButton>(p, "profil1").isVisibleTo(&p));
    WebKind<QLineEdit>(p, "mandant").setText("Nord");
    WebKind<QLineEdit>(p, "passwort").setText("geheim");
    WebKind<QPushButton>(p, "stammdaten").click();
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1U);
    EXPECT_NE(anfragen[0].kopf.find("mandant=Nord&"), std::string::npos);
    EXPECT_NE(anfragen[0].kopf.find("&pw=" + Md5Hex("geheim") + "&"), std::string::npos);
    EXPECT_EQ(anfragen[0].kopf.find("geheim"), std::string::npos);
    EXPECT_EQ(WebKind<QLineEdit>(p, "passwort").text(), "*****");
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_NE(Texte()[0].find("Stammdaten übernommen"), std::string::npos);
    // Without "pwsave" the profile keeps no digest.
    EXPECT_EQ(app->GetSettingString("Borvalo", "pw", "x", 1), "");
    EXPECT_EQ(app->GetSettingString("Borvalo", "Mandant", "", 1), "Nord");
}

TEST_F(WebSeiteTest, BookingImportOpensOneBookingWindowAndClosesTheSheet)
{
    CWebTestServer server(200, "0\nBK0\t17\tR\t0\t\t\tAG\nBK1\t20240902\t0800\t0845\t\n");
    CExportDBPropertyPage& p = Oeffnen(server.Port());
    WebKind<QPushButton>(p, "import").click();
    CRBImportWnd* fenster = FindRBImportWindow();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    QTableWidget& grid = fenster->Grid();
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 10);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Fehler");
    EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), "Datum");
    EXPECT_EQ(grid.item(0, 1)->text(), "17");
    EXPECT_EQ(grid.item(0, 2)->text(), "Raum-Vtr.");
    EXPECT_EQ(grid.item(0, 3)->text(), "2.9.2024");
    EXPECT_EQ(grid.item(0, 4)->text(), "1");
    EXPECT_EQ(grid.item(0, 5)->text(), "1");
    grid.selectRow(0);
    EXPECT_EQ(fenster->GridText(), "Fehler\tID\t\tDatum\tStd.\tStd.\tLehrer\tFach\tRaum\tText\r\n"
                                   "0\t17\tRaum-Vtr.\t2.9.2024\t1\t1\t\t\t\tAG\r\n");
    // A second window replaces the first.
    OpenRBImportWindow({}, nullptr);
    int offen = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) offen += qobject_cast<CRBImportWnd*>(w) != nullptr ? 1 : 0;
    EXPECT_EQ(offen, 1);
    EXPECT_EQ(FindRBImportWindow()->Grid().rowCount(), 0);
}

TEST_F(WebSeiteTest, ColumnOrderIsKeptWhenTheWindowCloses)
{
    std::vector<CRaumBuchung> buchungen(1);
    buchungen[0].m_nNummer = 5;
    CRBImportWnd* fenster = OpenRBImportWindow(buchungen, nullptr);
    fenster->Grid().horizontalHeader()->moveSection(1, 0);
    delete fenster;
    EXPECT_EQ(app->GetSettingString("RBImport", "DiagColOrder", "", 3), "1023456789");
    fenster = OpenRBImportWindow(buchungen, nullptr);
    EXPECT_EQ(fenster->Grid().horizontalHeader()->logicalIndex(0), 1);
    fenster->Refresh();
    EXPECT_EQ(fenster->Grid().rowCount(), 0);
}

TEST_F(WebSeiteTest, TestModeSwitchesProfilesAndCopiesTheLessonUpload)
{
    app->WriteSettingInt("Borvalo", "test", 1, 1);
    app->WriteSettingString("Borvalo2", "Mandant", "Zwei", 1);
    CWebTestServer server(200, "0\n");
    CExportDBPropertyPage& p = Oeffnen(server.Port());
    EXPECT_TRUE(WebKind<QPushButton>(p, "profil1").isVisibleTo(&p));
    WebKind<QPushButton>(p, "profil2").click();
    EXPECT_EQ(WebKind<QLineEdit>(p, "mandant").text(), "Zwei");
    EXPECT_EQ(p.Profil().m_Section, "Borvalo2");
    WebKind<QPushButton>(p, "profil1").click();
    EXPECT_EQ(WebKind<QLineEdit>(p, "mandant").text(), "");
    QApplication::clipboard()->clear();
    WebKind<QPushButton>(p, "unterricht").click();
    ASSERT_EQ(server.Anfragen().size(), 1U);
    EXPECT_NE(server.Anfragen()[0].kopf.find("&cmd=implesson"), std::string::npos);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), server.Anfragen()[0].body == "NO DATA"
                                                                     ? std::string()
                                                                     : server.Anfragen()[0].body);
}

TEST_F(WebSeiteTest, BookingFilePageKeepsItsFolderAndReportsAMissingFile)
{
    app->WriteSettingString("InfoRooms", "Importpath", "/nirgends", 1);
    CRaumReservierungPage seite;
    ASSERT_NE(seite.PfadFeld(), nullptr);
    EXPECT_EQ(seite.PfadFeld()->text(), "/nirgends");
    seite.PfadFeld()->setText("/fehlt");
    EXPECT_EQ(seite.Transfer(), 1);
    EXPECT_EQ(app->GetSettingString("InfoRooms", "Importpath", "", 1), "/fehlt");
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_NE(Texte()[0].find("Die Datei /fehlt\\bkrooms.txt wurde nicht gefunden !"), std::string::npos);
    EXPECT_EQ(testenv::Meldungen().boxes[0].style & MB_ICONINFORMATION, MB_ICONINFORMATION);
}

TEST_F(WebSeiteTest, ThePageSaysHttpCarriesTheDigestReadableAndHttpsIsCheckedAndUsed)
{
    CWebTlsTestServer tls("webseite_tls", "0\nStammdaten sicher angekommen\n");
    CExportDBPropertyPage& p = Oeffnen(tls.Bereit() ? tls.Port() : 1);
    QLabel& hinweis = WebKind<QLabel>(p, "httphinweis");
    EXPECT_EQ(hinweis.text().toStdString(),
              "Über http:// geht die Prüfsumme des Passworts lesbar durchs Netz; https:// verschlüsselt sie.");
    if (!tls.Bereit()) GTEST_SKIP() << tls.Grund();
    // An https address: the upload goes encrypted once the server's
    // certificate checks out, and not at all before.
    WebKind<QLineEdit>(p, "server").setText("https://127.0.0.1");
    WebKind<QLineEdit>(p, "passwort").setText("geheim");
    WebKind<QPushButton>(p, "stammdaten").click();
    EXPECT_EQ(tls.Anfragen(), "");
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_NE(Texte()[0].find("Zertifikat"), std::string::npos) << Texte()[0];
    testenv::Meldungen().Clear();
    app->WriteSettingString("Borvalo", "CaFile", tls.CaDatei(), 1);
    WebKind<QPushButton>(p, "stammdaten").click();
    EXPECT_EQ(tls.Anfragen().rfind("POST /Borvalo/Remote/prgImpHorix.jsp?mandant=&", 0), 0U) << tls.Anfragen();
    EXPECT_NE(tls.Anfragen().find("&pw=" + Md5Hex("geheim") + "&"), std::string::npos);
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_NE(Texte()[0].find("Stammdaten sicher angekommen"), std::string::npos) << Texte()[0];
}

TEST_F(WebSeiteTest, ABookingImportOverALimitOpensNoWindowAndSaysWhy)
{
    app->WriteSettingInt("Borvalo", "TimeoutSec", 1, 1);
    app->WriteSettingInt("Borvalo", "MaxReplyKB", 64, 1);
    {
        // A server that accepts and never answers: the window stays usable
        // after the second the setting allows.
        CWebStummerServer still;
        CExportDBPropertyPage& p = Oeffnen(still.Port());
        const auto start = std::chrono::steady_clock::now();
        WebKind<QPushButton>(p, "import").click();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_EQ(FindRBImportWindow(), nullptr);
        EXPECT_NE(sheet->result(), QDialog::Accepted);
        ASSERT_EQ(Texte().size(), 1U);
        EXPECT_NE(Texte()[0].find("nicht innerhalb von 1 Sekunden geantwortet"), std::string::npos) << Texte()[0];
    }
    testenv::Meldungen().Clear();
    sheet.reset();
    // A reply of many bookings over the size limit: not one is listed.
    CWebFlutServer flut(8U * 1024 * 1024, false, "0\nBK0\t17\tR\t0\t\t\tAG\n");
    CExportDBPropertyPage& p = Oeffnen(flut.Port());
    WebKind<QPushButton>(p, "import").click();
    EXPECT_EQ(FindRBImportWindow(), nullptr);
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_NE(Texte()[0].find("größer als 64 KB"), std::string::npos) << Texte()[0];
}

TEST_F(WebSeiteTest, CancelInTheProgressWindowStopsARequestToASilentServer)
{
    // The default limit is a minute; the window stays live meanwhile, shows
    // the request's step, and its Cancel ends the request within a second.
    CWebStummerServer still;
    CExportDBPropertyPage& p = Oeffnen(still.Port());
    const std::pair<const char*, const char*> faelle[] = {{"import", "Waiting for query result..."},
                                                          {"stammdaten", "Posting..."}};
    for (const auto& [knopf, schritt] : faelle) {
        testenv::Meldungen().Clear();
        std::chrono::steady_clock::time_point gedrueckt{};
        QTimer abbrechen;
        abbrechen.setInterval(100);
        QObject::connect(&abbrechen, &QTimer::timeout, [&, schritt = schritt] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dlg = qobject_cast<CFortschrittDlg*>(w);
                if (dlg == nullptr || !dlg->isVisible() || dlg->Text()->text() != QString::fromUtf8(schritt)) continue;
                if (gedrueckt != std::chrono::steady_clock::time_point{} || !dlg->Abbrechen()->isVisible()) continue;
                dlg->Abbrechen()->click();
                gedrueckt = std::chrono::steady_clock::now();
            }
        });
        abbrechen.start();
        WebKind<QPushButton>(p, knopf).click();
        const auto ende = std::chrono::steady_clock::now();
        abbrechen.stop();
        ASSERT_NE(gedrueckt, std::chrono::steady_clock::time_point{}) << knopf;
        EXPECT_LT(ende - gedrueckt, std::chrono::milliseconds(1500)) << knopf;
        EXPECT_EQ(FindRBImportWindow(), nullptr) << knopf;
        ASSERT_EQ(Texte().size(), 1U) << knopf;
        // A text box starts its text on a line of its own.
        EXPECT_EQ(Texte()[0], "\n" + std::string(kWebAbbruchText)) << knopf;
    }
    EXPECT_GE(still.Verbindungen(), 2U);
}
