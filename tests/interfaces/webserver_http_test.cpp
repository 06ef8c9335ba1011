#include <gtest/gtest.h>

#include "interfaces/webserver_http.h"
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
    {
        CWebTestServer server(200, "-8504\n");
        CImExHttp http('E', "127.0.0.1", server.Port());
        http.OpenRequest("/B/x");
        EXPECT_EQ(http.Post(), -8504);
        EXPECT_EQ(http.GetErrorText(-8504), "Passwort ist falsch");
    }
    {
        CWebTestServer server(404, "nicht da");
        CImExHttp http('E', "127.0.0.1", server.Port());
        http.OpenRequest("/B/x");
        EXPECT_EQ(http.Post(), kWebStatusFehler);
        EXPECT_EQ(http.GetErrorText(kWebStatusFehler), "HTTP Status not ok");
        std::vector<std::string> zeilen;
        http.OpenRequest("/B/y", 0);
        EXPECT_EQ(http.Get(zeilen), kWebStatusFehler);
    }
    int freierPort = 0;
    {
        CWebTestServer server(200, "0");
        freierPort = server.Port();
    }
    CImExHttp http('E', "127.0.0.1", freierPort);
    http.OpenRequest("/B/x");
    EXPECT_EQ(http.Post(), kWebKeineVerbindung);
    EXPECT_EQ(http.GetErrorText(kWebKeineVerbindung), "Could not connect to Webserver");
    CImExHttp ohneServer('E', "", 80);
    EXPECT_EQ(ohneServer.OpenRequest("/B/x"), kWebKeineVerbindung);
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
