#include <gtest/gtest.h>

#include <fstream>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "model/daten.h"
#include "model/raum.h"
#include "planning/meldungen.h"
#include "publishing/webraumbuchung.h"
#include "publishing/webraumbuchung_datei.h"
#include "publishing/webserver_abfrage.h"
#include "publishing/webserver_buchungen.h"
#include "publishing/infoausgabe.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/anwendung_testplattform.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/passwortspeicher.h"
#include "support/webserver_testserver.h"

namespace {

class WebRaumAbfrageTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_bWebQuery = 1;
        r1 = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
        le = static_cast<CLe*>(datenschule::Neu('L', "Mei"));
        unt = &koppschule::NeuerUnt(12, {{nullptr, {}, le}});
    }
    void TearDown() override
    {
        TheDaten().m_bWebQuery = 0;
        DatenDateiTest::TearDown();
    }

    // A profile for the server, with the base query as a load stores it.
    CWebRaumBuchung Buchung(const CWebTestServer& server)
    {
        CWebServerSettings p;
        p.m_Server = "127.0.0.1";
        p.m_nPort = server.Port();
        p.SetQuery("mandant=m");
        CWebRaumBuchung b;
        b.SetProfil(p);
        return b;
    }

    CSpeicherPasswoerter* speicher = nullptr;
    CRaum* r1 = nullptr;
    CLe* le = nullptr;
    CUnt* unt = nullptr;
    CDatum von = testenv::Datum(20240902);
    CDatum bis = testenv::Datum(20240906);
};

std::string AnfrageZeile(CWebTestServer& server)
{
    const auto anfragen = server.Anfragen();
    if (anfragen.size() != 1) return "requests: " + std::to_string(anfragen.size());
    return anfragen[0].kopf.substr(0, anfragen[0].kopf.find("\r\n"));
}

// The progress steps of a query.
struct CWebFortschrittAufnahme final : IWebFortschritt {
    void Text(std::string_view text) override { texte.emplace_back(text); }
    void Fertig() override { texte.emplace_back("(fertig)"); }
    std::vector<std::string> texte;
};

// The texts of the boxes shown, without the line break a box without a
// number starts with.
std::vector<std::string> BoxTexte()
{
    std::vector<std::string> texte;
    for (const MeldungBox& box : testenv::Meldungen().boxes) {
        const auto anfang = box.text.find_first_not_of('\n');
        texte.push_back(anfang == std::string::npos ? std::string() : box.text.substr(anfang));
    }
    return texte;
}

}  // namespace

TEST_F(WebRaumAbfrageTest, WithoutWebQueryNothingIsSent)
{
    CWebTestServer server(200, "0\nR1\n");
    CWebRaumBuchung b = Buchung(server);
    TheDaten().m_bWebQuery = 0;
    std::vector<CRaum*> raeume;
    EXPECT_FALSE(b.GetWebFreeRooms(von, bis, *unt, 0, {1}, raeume));
    EXPECT_EQ(b.SetWebRoom(von, bis, *unt, nullptr, {1}, *r1, 1), -1);
    EXPECT_TRUE(raeume.empty());
    EXPECT_TRUE(server.Anfragen().empty());
}

TEST_F(WebRaumAbfrageTest, FreeRoomsKeepOnlyRoomsTheSchoolKnows)
{
    CWebTestServer server(200, "0\nR1\nAula\n");
    CWebRaumBuchung b = Buchung(server);
    std::vector<CRaum*> raeume;
    auto fortschritt = std::make_shared<CWebFortschrittAufnahme>();
    b.SetFortschritt(fortschritt);
    EXPECT_TRUE(b.GetWebFreeRooms(von, bis, *unt, 0, {1, 8}, raeume));
    EXPECT_EQ(raeume, std::vector<CRaum*>{r1});
    EXPECT_EQ(fortschritt->texte,
              (std::vector<std::string>{"Connecting...", "Waiting for query result...", "R1", "(fertig)"}));
    // Slot 1 is Monday 8:00 for 45 minutes, slot 8 Tuesday's second period.
    EXPECT_EQ(AnfrageZeile(server), "GET /Borvalo/Remote/GetFreeRooms.jsp?mandant=m&date1=20240902&date2=20240906"
                                    "&time=10800045&time=20855045&lesson=1200 HTTP/1.1");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(WebRaumAbfrageTest, ReservationHandsTheServerCodeBack)
{
    {
        CWebTestServer server(200, "1\n");
        CWebRaumBuchung b = Buchung(server);
        EXPECT_EQ(b.SetWebRoom(von, bis, *unt, nullptr, {1}, *r1, 1), 1);
        EXPECT_EQ(AnfrageZeile(server), "GET /Borvalo/Remote/SetRoom.jsp?mandant=m&date1=20240902&date2=20240906"
                                        "&time=10800045&lesson=1200&room=R1&action=ins HTTP/1.1");
    }
    {
        CWebTestServer server(200, "0\n");
        CWebRaumBuchung b = Buchung(server);
        EXPECT_EQ(b.SetWebRoom(von, bis, *unt, nullptr, {1}, *r1, 0), 0);
        EXPECT_NE(AnfrageZeile(server).find("&action=del"), std::string::npos);
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    CWebTestServer server(404, "");
    CWebRaumBuchung b = Buchung(server);
    std::vector<CRaum*> raeume;
    EXPECT_FALSE(b.GetWebFreeRooms(von, bis, *unt, 0, {1}, raeume));
    EXPECT_EQ(b.SetWebRoom(von, bis, *unt, nullptr, {1}, *r1, 1), -1);
    EXPECT_EQ(BoxTexte(), (std::vector<std::string>{"Page not found!", "Page not found!"}));
}

TEST_F(WebRaumAbfrageTest, BookingsTakePeriodsFromTheTimeGridAndForgetUnknownNames)
{
    CWebTestServer server(200,
                          "0\nBK0\t17\tS\t1200\tMei\tXY\tAG Chemie\t5a\nBK1\t20240902\t0800\t1000\tR1\n"
                          "BK1\t20240907\t0800\t0900\tR1\nBK9\tx\n");
    CWebServerSettings p;
    p.m_Server = "127.0.0.1";
    p.m_nPort = server.Port();
    p.SetQuery("mandant=m&pw=abc");
    std::vector<CRaumBuchung> buchungen;
    EXPECT_EQ(WebGetBookings(p, buchungen, Codepage::Cp1252, nullptr), 0);
    EXPECT_EQ(AnfrageZeile(server), "GET /Borvalo/Remote/GetBookings.jsp?mandant=m&pw=abc HTTP/1.1");
    ASSERT_EQ(buchungen.size(), 2U);
    EXPECT_EQ(buchungen[0].m_nVonStunde, 1);
    EXPECT_EQ(buchungen[0].m_nBisStunde, 3);
    EXPECT_EQ(buchungen[0].m_nFehler, kBuchungOk);
    EXPECT_EQ(buchungen[0].m_Lehrer, "Mei");
    EXPECT_EQ(buchungen[0].m_Fach, "");
    EXPECT_EQ(buchungen[0].m_Raum, "R1");
    EXPECT_EQ(buchungen[1].m_nFehler, kBuchungTagFehlt);  // a Saturday
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(WebRaumAbfrageTest, BookingFailuresShowTheirText)
{
    const std::pair<int, const char*> faelle[] = {{200, "-8504\n"}, {404, ""}};
    for (const auto& [status, antwort] : faelle) {
        CWebTestServer server(status, antwort);
        CWebServerSettings p;
        p.m_Server = "127.0.0.1";
        p.m_nPort = server.Port();
        std::vector<CRaumBuchung> buchungen;
        WebGetBookings(p, buchungen, Codepage::Cp1252, nullptr);
        EXPECT_TRUE(buchungen.empty());
    }
    EXPECT_EQ(BoxTexte(), (std::vector<std::string>{"Falsches Passwort", "Page not found!", "Fehler -1"}));
}

TEST(WebRaumDatei, FolderWithOrWithoutBackslashNamesTheSameFile)
{
    EXPECT_EQ(WebRaumDateiName("c:\\buchung"), "c:\\buchung\\bkrooms.txt");
    EXPECT_EQ(WebRaumDateiName("c:\\buchung\\"), "c:\\buchung\\bkrooms.txt");
    EXPECT_EQ(WebRaumDateiName(""), "\\bkrooms.txt");
}

TEST_F(WebRaumAbfrageTest, BookingFileLinesTakeTheDayOffsetAndKnownNames)
{
    auto* kla = datenschule::Neu('K', "5a");
    const auto ordner = testenv::FreshDir("bkrooms");
    {
        std::ofstream datei(ordner / "bkrooms.txt", std::ios::binary);
        datei << "Mei\t5a\tXY\tR1\t3\t2\t20060306\r\n\r\nNeu\t\t\tAula\t1\t5\t20060306\r\n";
    }
    std::vector<CWebRaumDateiZeile> zeilen;
    ASSERT_TRUE(WebRaumDateiLesen(ordner / "bkrooms.txt", zeilen));
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].tag, testenv::Datum(20060308).GetTag());
    EXPECT_EQ(zeilen[0].stunde, 2);
    EXPECT_EQ(zeilen[0].lehrer, le);
    EXPECT_EQ(zeilen[0].klasse, kla);
    EXPECT_EQ(zeilen[0].fach, nullptr);
    EXPECT_EQ(zeilen[0].raum, r1);
    EXPECT_EQ(zeilen[1].tag, testenv::Datum(20060306).GetTag());
    EXPECT_EQ(zeilen[1].lehrer, nullptr);
    EXPECT_FALSE(WebRaumDateiLesen(ordner / "fehlt.txt", zeilen));
    EXPECT_FALSE(WebRaumDateiImport((ordner / "fehlt").string()));
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Die Datei " + (ordner / "fehlt").string() +
                                                   "\\bkrooms.txt wurde nicht gefunden !"});
}

TEST_F(WebRaumAbfrageTest, OnlyUsableBookingsAreTakenOver)
{
    std::vector<CRaumBuchung> buchungen(3);
    buchungen[0].m_Datum = testenv::Datum(20240902);
    buchungen[0].m_nVonStunde = 1;
    buchungen[0].m_nBisStunde = 3;
    buchungen[0].m_Lehrer = "Mei";
    buchungen[0].m_Raum = "R1";
    buchungen[0].m_Fach = "XY";
    buchungen[0].m_Text = "AG";
    buchungen[1].m_nFehler = kBuchungZeitFehlt;
    buchungen[2].m_nFehler = kBuchungTagFehlt;
    const auto uebernahme = WebBuchungenFuerUebernahme(buchungen);
    ASSERT_EQ(uebernahme.size(), 1U);
    EXPECT_EQ(uebernahme[0].m_nTag, testenv::Datum(20240902).GetTag());
    EXPECT_EQ(uebernahme[0].m_nStundeVon, 1);
    EXPECT_EQ(uebernahme[0].m_nStundeBis, 3);
    EXPECT_EQ(uebernahme[0].m_pLehrer, le);
    EXPECT_EQ(uebernahme[0].m_pRaum, r1);
    EXPECT_EQ(uebernahme[0].m_pFach, nullptr);
    EXPECT_EQ(uebernahme[0].m_strText, "AG");
}

TEST_F(WebRaumAbfrageTest, TheGlobalProfileIsLoadedOnlyWithWebQuery)
{
    auto app = std::make_unique<CHApp>(AnwendungTestPlattform(testenv::FreshDir("webquery")));
    app->SetupSettingsStores(std::nullopt);
    TheInfoAusgabe().SetMailPasswortSpeicher(SpeicherMitMerker(speicher));
    app->WriteSettingString("Borvalo", "Servername", "web.schule.example", 1);
    app->WriteSettingString("Borvalo", "Mandant", "Nord", 1);
    CWebRaumBuchung b;
    TheDaten().m_bWebQuery = 0;
    b.ProfilNachLaden();
    EXPECT_EQ(b.Profil().m_Server, "");
    TheDaten().m_bWebQuery = 1;
    b.ProfilNachLaden();
    EXPECT_EQ(b.Profil().m_Server, "web.schule.example");
    EXPECT_EQ(b.Profil().GetQuery().rfind("mandant=Nord&sy1=20240902&sy2=20250630&user=admin&pw=&sn=", 0), 0U);
    TheInfoAusgabe().Reset();
}

namespace {

std::vector<std::string>& GezeigteMeldungen()
{
    static std::vector<std::string> texte;
    return texte;
}

int MeldungenAufnehmen(CMeldungen& meldungen, int /*modus*/)
{
    GezeigteMeldungen().push_back(LinguaText(meldungen.GetUeberschrift(), 1));
    for (const CMeldEintrag& e : meldungen.GetEintraege()) GezeigteMeldungen().push_back(e.m_strText);
    return 1;
}

}  // namespace

TEST_F(WebRaumAbfrageTest, BookingFileLinesOutsideTheGridAreRefusedWithALineInTheMessageList)
{
    TheKalender().Build();
    const auto ordner = testenv::FreshDir("bkrooms_raster");
    {
        std::ofstream datei(ordner / "bkrooms.txt", std::ios::binary);
        datei << "Mei\t\t\tR1\t1\t2\t20240902\r\n"   // Monday, period 2: taken
              << "\r\n"
              << "Mei\t\t\tR1\t1\t9\t20240902\r\n"   // the grid has 6 periods
              << "Mei\t\t\tR1\t1\t0\t20240903\r\n"   // no period 0
              << "Mei\t\t\tR1\t6\t1\t20240902\r\n"   // Saturday 7 September: no grid day
              << "Mei\t\t\tR1\t1\t1\t20060306\r\n"   // before the school year
              << "Mei\t\t\tR1\t1\t1\txx\r\n";        // no date
    }
    GezeigteMeldungen().clear();
    const MeldungenDialogFn vorher = SetMeldungenDialog(&MeldungenAufnehmen);
    const bool gelesen = WebRaumDateiImport(ordner.string() + "/");
    SetMeldungenDialog(vorher);
    std::vector<std::string> saetze;
    for (const auto& v : TheTavero().GetVertretungen()) {
        if (v && !v->IsGeloescht()) saetze.push_back(v->m_Tag.YmdText() + "/" + std::to_string(v->m_nStunde));
    }
    TheTavero().DeleteAll();
    TheKalender().DeleteTage();
    EXPECT_TRUE(gelesen);
    EXPECT_EQ(saetze, std::vector<std::string>{"20240902/2"});
    EXPECT_EQ(GezeigteMeldungen(),
              (std::vector<std::string>{
                  "Importdatei",
                  "bkrooms.txt, Zeile 3: die Stunde 9 am 2.9.2024 liegt nicht im Zeitraster (1 bis 6); die Buchung "
                  "wurde nicht übernommen.",
                  "bkrooms.txt, Zeile 4: die Stunde 0 am 3.9.2024 liegt nicht im Zeitraster (1 bis 6); die Buchung "
                  "wurde nicht übernommen.",
                  "bkrooms.txt, Zeile 5: der 7.9.2024 ist kein Tag des Zeitrasters; die Buchung wurde nicht "
                  "übernommen.",
                  "bkrooms.txt, Zeile 6: der 6.3.2006 liegt nicht im Schuljahr; die Buchung wurde nicht übernommen.",
                  "bkrooms.txt, Zeile 7: ohne gültiges Datum; die Buchung wurde nicht übernommen."}));
}
