#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "interfaces/imexsatz.h"
#include "interfaces/webserver_http.h"
#include "interfaces/webwarten.h"
#include "support/webserver_testserver.h"

TEST(WebAntwort, FirstNonEmptyLineIsTheCodeAndTheRestIsData)
{
    struct Fall {
        const char* text;
        int keineZahl;
        int code;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"0\nR101\n\nR102\n", -1, 0, {"R101", "R102"}},
        {"\r\n-8504\r\nfalsch\r\n", -6, -8504, {"falsch"}},
        {"NO DATA\nx\n", -6, -6, {"x"}},
        {"kein Code", -1, -1, {}},
        {"", -1, -1, {}},
        {"1", -1, 1, {}},
    };
    for (const Fall& f : faelle) {
        const CWebAntwort a = WebAntwortLesen(f.text, f.keineZahl);
        EXPECT_EQ(a.code, f.code) << f.text;
        EXPECT_EQ(a.zeilen, f.zeilen) << f.text;
    }
}

TEST(WebAntwort, UploadKeepsServerCodesAndMapsTheRestToApplicationError)
{
    const std::pair<int, int> faelle[] = {{0, 0},      {-8000, -8000}, {-8999, -8999}, {-7999, -6},
                                          {-9000, -6}, {5, -6},        {1, -6}};
    for (const auto& [antwort, code] : faelle) EXPECT_EQ(WebUploadCode(antwort), code) << antwort;
}

TEST(WebAntwort, PasswordNeverReachesTheLogUrl)
{
    EXPECT_EQ(WebUrlOhnePasswort("/B/x.jsp?mandant=a&pw=0123abcd&sn=S"), "/B/x.jsp?mandant=a&pw=***&sn=S");
    EXPECT_EQ(WebUrlOhnePasswort("/B/x.jsp?pw=geheim"), "/B/x.jsp?pw=***");
    EXPECT_EQ(WebUrlOhnePasswort("/B/x.jsp?newpw=x"), "/B/x.jsp?newpw=x");
}

TEST(WebHttp, EmptyUploadSendsNoDataByPostWithoutContentType)
{
    CWebTestServer server(200, "0\nFertig\n");
    CImExHttp http('E', "127.0.0.1", server.Port());
    ASSERT_EQ(http.OpenRequest("/Borvalo/Remote/prgImpHorix.jsp?mandant=m"), 0);
    EXPECT_EQ(http.Post(), 0);
    EXPECT_EQ(http.GetErrorText(0), "Fertig\n");
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1U);
    EXPECT_EQ(anfragen[0].body, "NO DATA");
    EXPECT_EQ(anfragen[0].kopf.rfind("POST /Borvalo/Remote/prgImpHorix.jsp?mandant=m HTTP/1.1", 0), 0U);
    EXPECT_NE(anfragen[0].kopf.find("User-Agent: kv-Horix"), std::string::npos);
    EXPECT_EQ(anfragen[0].kopf.find("Content-Type"), std::string::npos);
}

TEST(WebHttp, BodyLinesGoInTheCodePageAndAnApplicationErrorShowsTheReply)
{
    CWebTestServer server(200, "5\nFehler in R\xe4um\n");
    CImExHttp http('E', "http://127.0.0.1", server.Port(), Codepage::Cp1252);
    ASSERT_EQ(http.OpenRequest("/B/Remote/prgImpHorix.jsp?"), 0);
    http.AppendLine("SY\t2005/06");
    http.AppendLine("RM\tRäum");
    EXPECT_EQ(http.Post(), kWebAnwendungsFehler);
    EXPECT_EQ(http.GetErrorText(kWebAnwendungsFehler), "Application error\nFehler in Räum\n");
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1U);
    EXPECT_EQ(anfragen[0].body, "SY\t2005/06\nRM\tR\xe4um\n");
}

TEST(WebHttp, ServerCodesAndFailuresGiveTheirTexts)
{
    struct Fall {
        int status;
        const char* antwort;
        int code;
        const char* text;
    };
    const Fall faelle[] = {
        {200, "-8503\n", -8503, "Benutzer ist ungültig"},
        {200, "-8504\n", -8504, "Passwort ist falsch"},
        {200, "42\nZeile eins\n\nZeile zwei\n", kWebAnwendungsFehler, "Application error\nZeile eins\nZeile zwei\n"},
        {500, "0\n", kWebStatusFehler, "HTTP Status not ok"},
        {404, "nicht da", kWebStatusFehler, "HTTP Status not ok"},
    };
    for (const Fall& f : faelle) {
        CWebTestServer server(f.status, f.antwort);
        CImExHttp http('E', "127.0.0.1", server.Port());
        ASSERT_EQ(http.OpenRequest("/B/x"), 0) << f.antwort;
        EXPECT_EQ(http.Post(), f.code) << f.antwort;
        EXPECT_EQ(http.GetErrorText(f.code), f.text) << f.antwort;
    }
    {
        CWebTestServer server(404, "nicht da");
        CImExHttp http('E', "127.0.0.1", server.Port());
        std::vector<std::string> zeilen;
        http.OpenRequest("/B/y", kWebVerbGet);
        EXPECT_EQ(http.Get(zeilen), kWebStatusFehler);
    }
}

TEST(WebHttp, AnUnreachableServerFailsTheRequestWithTheReason)
{
    int freierPort = 0;
    {
        CWebTestServer server(200, "0");
        freierPort = server.Port();
    }
    CImExHttp http('E', "127.0.0.1", freierPort);
    EXPECT_FALSE(http.IsVerbunden());
    EXPECT_EQ(http.OpenRequest("/B/x"), kWebKeineVerbindung);
    EXPECT_FALSE(http.Fehlertext().empty());
    EXPECT_LE(http.Fehlertext().size(), 255U);
    EXPECT_EQ(http.GetErrorText(kWebKeineVerbindung), "Could not connect to Webserver");
    // Without a request nothing is sent.
    EXPECT_EQ(http.Post(), kWebKeineVerbindung);
    CImExHttp ohneServer('E', "", 80);
    EXPECT_EQ(ohneServer.OpenRequest("/B/x"), kWebKeineVerbindung);
}

TEST(WebHttp, TheWorkerWritesRecordLinesIntoTheBodyAndPostsThemLineByLine)
{
    CWebTestServer server(200, "0\n");
    CImExHttp http('E', "127.0.0.1", server.Port());
    ASSERT_TRUE(http.IsVerbunden());
    // The connection test made no request.
    EXPECT_TRUE(server.Anfragen().empty());
    std::vector<int> positionen;
    int bis = 0;
    http.SetFortschritt([&](int position, int, int b) {
        positionen.push_back(position);
        bis = b;
    });
    ASSERT_EQ(http.OpenRequest("/B/x", kWebVerbPost), 0);
    http.WriteLine("KOPF");
    http.m_strZeile = "L1\tHugo";
    CImExSatz satz;
    EXPECT_EQ(http.WriteRecord(satz), 0);
    EXPECT_EQ(http.ReadRecord(satz), 0);
    EXPECT_EQ(http.Post(), 0);
    EXPECT_TRUE(http.Buffer().empty());
    ASSERT_EQ(server.Anfragen().size(), 1U);
    EXPECT_EQ(server.Anfragen()[0].body, "KOPF\nL1\tHugo\n");
    EXPECT_EQ(bis, 12);
    EXPECT_EQ(positionen, (std::vector<int>{0, 5, 13}));
    EXPECT_EQ(http.Close(), 0);
}

TEST(WebHttp, QueryGetsByGetAndReturnsTheDataLines)
{
    CWebTestServer server(200, "0\nR101\n\nR\xe4\n");
    CImExHttp http('I', "127.0.0.1", server.Port());
    ASSERT_EQ(http.OpenRequest("/B/Remote/GetFreeRooms.jsp?date1=20060306"), 0);
    std::vector<std::string> zeilen;
    EXPECT_EQ(http.Get(zeilen), 0);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"R101", "Rä"}));
    ASSERT_EQ(server.Anfragen().size(), 1U);
    EXPECT_EQ(server.Anfragen()[0].kopf.rfind("GET /B/Remote/GetFreeRooms.jsp?date1=20060306 ", 0), 0U);
}

namespace {

// Runs the request on a thread of its own and waits at most `frist`: a
// request that hangs fails the test instead of holding it.
template <typename F>
bool EndetInnerhalb(std::chrono::milliseconds frist, F anfrage)
{
    auto fertig = std::make_shared<std::atomic<bool>>(false);
    std::thread([fertig, anfrage]() mutable {
        anfrage();
        *fertig = true;
    }).detach();
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (!*fertig && std::chrono::steady_clock::now() < ende) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return *fertig;
}

CWebGrenzen Grenzen(int ms, std::size_t bytes)
{
    CWebGrenzen g;
    g.gesamt = std::chrono::milliseconds(ms);
    g.maxAntwort = bytes;
    return g;
}

}  // namespace

TEST(WebHttpGrenzen, ASilentServerEndsAtTheTotalTimeoutWithAClearMessage)
{
    CWebStummerServer server;
    // The request objects outlive a hanging thread.
    auto upload = std::make_shared<CImExHttp>('E', "127.0.0.1", server.Port());
    auto abfrage = std::make_shared<CImExHttp>('I', "127.0.0.1", server.Port());
    upload->SetGrenzen(Grenzen(300, 1024 * 1024));
    abfrage->SetGrenzen(Grenzen(300, 1024 * 1024));
    ASSERT_EQ(upload->OpenRequest("/B/Remote/prgImpHorix.jsp?pw=x"), 0);
    ASSERT_EQ(abfrage->OpenRequest("/B/Remote/GetBookings.jsp?pw=x", kWebVerbGet), 0);
    auto code = std::make_shared<std::atomic<int>>(1);
    auto zeilen = std::make_shared<std::vector<std::string>>();
    auto codeAbfrage = std::make_shared<std::atomic<int>>(1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(EndetInnerhalb(std::chrono::seconds(5), [upload, code] { *code = upload->Post(); }));
    ASSERT_TRUE(EndetInnerhalb(std::chrono::seconds(5), [abfrage, zeilen, codeAbfrage] {
        *codeAbfrage = abfrage->Get(*zeilen);
    }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_GE(server.Verbindungen(), 2U);
    EXPECT_EQ(code->load(), kWebSendeFehler);
    EXPECT_EQ(upload->GetErrorText(kWebSendeFehler),
              "Error while posting\nDer Webserver hat nicht innerhalb von 0,3 Sekunden geantwortet. Die Anfrage wurde "
              "abgebrochen; ihre Antwort wird nicht verwendet.");
    EXPECT_EQ(codeAbfrage->load(), kWebSendeFehler);
    EXPECT_EQ(abfrage->Fehlertext(), WebZeitText(std::chrono::milliseconds(300)));
    EXPECT_TRUE(zeilen->empty());
}

TEST(WebHttpGrenzen, AReplyOverTheSizeLimitIsDroppedWhole)
{
    constexpr std::size_t kRiesig = 32U * 1024 * 1024;
    for (const bool mitLaenge : {true, false}) {
        CWebFlutServer server(kRiesig, mitLaenge);
        auto abfrage = std::make_shared<CImExHttp>('I', "127.0.0.1", server.Port());
        abfrage->SetGrenzen(Grenzen(10000, 64 * 1024));
        ASSERT_EQ(abfrage->OpenRequest("/B/Remote/GetBookings.jsp?", kWebVerbGet), 0);
        auto zeilen = std::make_shared<std::vector<std::string>>();
        auto code = std::make_shared<std::atomic<int>>(1);
        ASSERT_TRUE(EndetInnerhalb(std::chrono::seconds(5), [abfrage, zeilen, code] { *code = abfrage->Get(*zeilen); }))
            << mitLaenge;
        EXPECT_EQ(code->load(), kWebSendeFehler) << mitLaenge;
        // Not one line of the part that came is used.
        EXPECT_EQ(zeilen->size(), 0U) << mitLaenge;
        EXPECT_EQ(abfrage->Fehlertext(), "Die Antwort des Webservers ist größer als 64 KB. Die Anfrage wurde "
                                         "abgebrochen; ihre Antwort wird nicht verwendet.")
            << mitLaenge;
        EXPECT_LT(server.Gesendet(), kRiesig) << mitLaenge;

        auto upload = std::make_shared<CImExHttp>('E', "127.0.0.1", server.Port());
        upload->SetGrenzen(Grenzen(10000, 64 * 1024));
        ASSERT_EQ(upload->OpenRequest("/B/Remote/prgImpHorix.jsp?"), 0);
        ASSERT_TRUE(EndetInnerhalb(std::chrono::seconds(5), [upload, code] { *code = upload->Post(); })) << mitLaenge;
        EXPECT_EQ(code->load(), kWebSendeFehler) << mitLaenge;
        EXPECT_TRUE(upload->Meldung().empty()) << mitLaenge;
        EXPECT_EQ(upload->GetErrorText(kWebSendeFehler), "Error while posting\n" + WebGroesseText(64 * 1024))
            << mitLaenge;
    }
}

TEST(WebHttpGrenzen, TheLimitsComeFromTheProgramOrTheirDefaults)
{
    const CWebGrenzen g;
    EXPECT_EQ(g.gesamt, std::chrono::seconds(60));
    EXPECT_EQ(g.maxAntwort, 16U * 1024 * 1024);
    EXPECT_NE(WebZeitText(std::chrono::seconds(60)).find("innerhalb von 60 Sekunden"), std::string::npos);
    // A request made while no program runs takes the defaults.
    EXPECT_EQ(CImExHttp('I', "x", 1).Grenzen().gesamt, g.gesamt);
}

TEST(WebHttpTls, AnHttpsServerIsCheckedAgainstItsCertificateBeforeTheQueryLeaves)
{
    CWebTlsTestServer server("webhttps", "0\nR1\n");
    if (!server.Bereit()) GTEST_SKIP() << server.Grund();
    {
        // The test's own certificate is not trusted by the system: nothing
        // is sent, and the message says why.
        CImExHttp http('I', "https://127.0.0.1", server.Port());
        ASSERT_EQ(http.OpenRequest("/B/Remote/GetFreeRooms.jsp?pw=0123", kWebVerbGet), 0);
        std::vector<std::string> zeilen;
        EXPECT_EQ(http.Get(zeilen), kWebSendeFehler);
        EXPECT_TRUE(zeilen.empty());
        EXPECT_EQ(http.Fehlertext().rfind("Der Webserver konnte sich nicht mit einem gültigen Zertifikat ausweisen", 0),
                  0U)
            << http.Fehlertext();
        EXPECT_EQ(server.Anfragen(), "");
    }
    {
        // Trusted, the query goes through the encrypted connection.
        CImExHttp http('I', "https://127.0.0.1", server.Port());
        http.SetCaDatei(server.CaDatei());
        ASSERT_EQ(http.OpenRequest("/B/Remote/GetFreeRooms.jsp?pw=0123", kWebVerbGet), 0);
        std::vector<std::string> zeilen;
        EXPECT_EQ(http.Get(zeilen), 0) << http.Fehlertext();
        EXPECT_EQ(zeilen, std::vector<std::string>{"R1"});
        EXPECT_EQ(server.Anfragen(), "GET /B/Remote/GetFreeRooms.jsp?pw=0123\n");
    }
}

namespace {

// The caller's side of a request off the calling thread: counts its calls,
// keeps the threads they came from and asks to stop from call `stopBei` on.
class CWarteProbe : public IWebWarten {
public:
    explicit CWarteProbe(int stopBei) : m_nStopBei(stopBei) {}
    bool WebWarten(int prozent) override
    {
        ++aufrufe;
        fremderFaden = fremderFaden || std::this_thread::get_id() != m_Faden;
        letzterProzent = prozent;
        return m_nStopBei > 0 && aufrufe >= m_nStopBei;
    }
    int aufrufe = 0;
    int letzterProzent = -2;
    bool fremderFaden = false;

private:
    int m_nStopBei;
    std::thread::id m_Faden = std::this_thread::get_id();
};

}  // namespace

TEST(WebHttpWarten, AWaitingCallerStopsARequestToASilentServerWithinASecond)
{
    CWebStummerServer server;
    for (const bool post : {false, true}) {
        CWarteProbe probe(10);  // about 0.2 s into the wait
        CImExHttp http(post ? 'E' : 'I', "127.0.0.1", server.Port(), Codepage::Cp1252, &probe);
        ASSERT_EQ(http.OpenRequest("/B/Remote/GetBookings.jsp?pw=x"), 0) << post;
        if (post) http.AppendLine("LE\t1");
        std::vector<std::string> zeilen;
        const auto start = std::chrono::steady_clock::now();
        const int code = post ? http.Post() : http.Get(zeilen);
        const auto dauer = std::chrono::steady_clock::now() - start;
        // The default limit is a minute; the stop ends it within a second.
        EXPECT_LT(dauer, std::chrono::milliseconds(1500)) << post;
        EXPECT_EQ(code, kWebSendeFehler) << post;
        EXPECT_TRUE(http.IsAbgebrochen()) << post;
        EXPECT_EQ(http.GetErrorText(code), kWebAbbruchText) << post;
        EXPECT_GE(probe.aufrufe, 10) << post;
        EXPECT_FALSE(probe.fremderFaden) << post;
        // A stopped request sends nothing more.
        EXPECT_EQ(http.Get(zeilen), kWebSendeFehler) << post;
        EXPECT_TRUE(zeilen.empty()) << post;
    }
}

TEST(WebHttpWarten, ARequestOffTheCallingThreadGivesTheSameReply)
{
    CWebTestServer server(200, "0\nR101\nR\xe4\n");
    CWarteProbe probe(0);
    CImExHttp http('I', "127.0.0.1", server.Port(), Codepage::Cp1252, &probe);
    ASSERT_EQ(http.OpenRequest("/B/Remote/GetFreeRooms.jsp?date1=20060306"), 0);
    std::vector<std::string> zeilen;
    EXPECT_EQ(http.Get(zeilen), 0);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"R101", "Rä"}));
    EXPECT_FALSE(http.IsAbgebrochen());

    CImExHttp upload('E', "127.0.0.1", server.Port(), Codepage::Cp1252, &probe);
    ASSERT_EQ(upload.OpenRequest("/B/Remote/prgImpHorix.jsp?"), 0);
    upload.AppendLine("LE\t1");
    EXPECT_EQ(upload.Post(), 0);
    ASSERT_EQ(server.Anfragen().size(), 2U);
    EXPECT_EQ(server.Anfragen()[1].body, "LE\t1\n");
    EXPECT_FALSE(probe.fremderFaden);
}

TEST(WebHttpWarten, AStopWhileConnectingLeavesTheRequestWithoutAConnection)
{
    // 192.0.2.1 (TEST-NET-1) is never routed: the connection attempt waits
    // until it is stopped (or fails at once where the network says so).
    CWarteProbe probe(5);
    const auto start = std::chrono::steady_clock::now();
    CImExHttp http('I', "192.0.2.1", 80, Codepage::Cp1252, &probe);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_FALSE(http.IsVerbunden());
    EXPECT_EQ(http.OpenRequest("/x"), kWebKeineVerbindung);
    if (http.IsAbgebrochen()) {
        EXPECT_EQ(http.GetErrorText(kWebKeineVerbindung), kWebAbbruchText);
    }
}
