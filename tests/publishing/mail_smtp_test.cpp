#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "publishing/mail_bibliothek.h"
#include "publishing/mail_mime.h"
#include "substitution/mail_konto.h"
#include "support/mail_testserver.h"
#include "support/testenv.h"
#include "support/webserver_testserver.h"

TEST(MailZiel, ServerFieldChoosesPortAndTlsMode)
{
    struct SFall {
        const char* server;
        const char* url;
        bool sofort;
    };
    const SFall faelle[] = {
        {"mail.schule.de", "smtp://mail.schule.de:587", false},
        {"mail.schule.de:25", "smtp://mail.schule.de:25", false},
        {"mail.schule.de:465", "smtps://mail.schule.de:465", true},
        {" smtps://mail.schule.de:2465/", "smtps://mail.schule.de:2465", true},
        {"smtp://mail.schule.de", "smtp://mail.schule.de", false},
        {"[::1]", "smtp://[::1]:587", false},
        {"[::1]:465", "smtps://[::1]:465", true},
    };
    for (const SFall& fall : faelle) {
        const SMailZiel ziel = MailZiel(fall.server);
        EXPECT_EQ(ziel.url, fall.url) << fall.server;
        EXPECT_EQ(ziel.tlsSofort, fall.sofort) << fall.server;
    }
}

TEST(MailMime, HeaderValuesLoseLineBreaksAndEncodeNonAscii)
{
    EXPECT_EQ(MailKopfWert("Plan\r\nBcc: x@y.de"), "PlanBcc: x@y.de");
    EXPECT_EQ(MailKopfWert("Stundenplan für Maier"), "=?UTF-8?B?U3R1bmRlbnBsYW4gZsO8ciBNYWllcg==?=");
    // A long value is folded into several words, none cut inside a character.
    const std::string lang(40, 'a');
    const std::string wert = MailKopfWert(lang + "ääää");
    EXPECT_NE(wert.find("?=\r\n =?UTF-8?B?"), std::string::npos);
    EXPECT_EQ(MailAdresse(" <a@b.de>\r\nRCPT TO:<c@d.de> "), "a@b.deRCPT TO:c@d.de");
    EXPECT_EQ(MailBase64("Ma"), "TWE=\r\n");
    EXPECT_EQ(MailBase64(std::string(58, 'x')).find("\r\n"), 76U);
    EXPECT_EQ(MailAnhangListe("\ta.htm\t\tb.txt"), (std::vector<std::string>{"a.htm", "b.txt"}));
}

TEST(MailMime, UnreadableAttachmentFailsTheMessage)
{
    std::string fehler;
    SMailInhalt inhalt{"plan@schule.de", "le@schule.de", "", "Plan", "Text", {"/nicht/da.htm"}};
    EXPECT_FALSE(MailNachricht(inhalt, 0, fehler));
    EXPECT_NE(fehler.find("/nicht/da.htm"), std::string::npos);
}

TEST(MailSmtp, EntryPointsOfTheLayer)
{
    auto mail = SmtpMailBibliothek();
    EXPECT_GE(mail->GetDllVersion(), IMailBibliothek::kVersion);
    EXPECT_EQ(mail->Mail_GetAvailableMapi(), 0);
    EXPECT_EQ(mail->GetDefaultMailClient(), kMailSmtp);
    CMailKonto konto;
    konto.absender = "plan@schule.de";
    EXPECT_NE(mail->Mail_Init(kMailSmtp, &konto), 0);
    EXPECT_FALSE(mail->Mail_GetLastError().empty());
    konto.server = "127.0.0.1:1";
    EXPECT_NE(mail->Mail_Init(kMailMapi, &konto), 0);
    EXPECT_NE(mail->Mail_SendMail("a@b.de", "x", "y", "", ""), 0);

    // A file of certificates that cannot be read fails the set-up in the
    // program's own words, before anything is sent.
    konto.caDatei = "/nicht/da/ca.pem";
    EXPECT_EQ(mail->Mail_Init(kMailSmtp, &konto), 1007);
    EXPECT_NE(mail->Mail_GetLastError().find("Zertifikatdatei \"/nicht/da/ca.pem\" ist nicht lesbar"),
              std::string::npos)
        << mail->Mail_GetLastError();

    CMailUngebunden leer;
    EXPECT_EQ(leer.GetDllVersion(), 0);
    EXPECT_EQ(leer.Mail_SendMail("a@b.de", "x", "y", "", ""), 0);
}

class MailSmtpServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.Bereit()) GTEST_SKIP() << server.Grund();
        konto.server = server.Server();
        konto.absender = "plan@schule.de";
        konto.anmeldung = 1;
        konto.benutzer = CMailTestServer::kBenutzer;
        konto.passwort = CMailTestServer::kPasswort;
        konto.caDatei = server.CaDatei();
    }

    CMailTestServer server{"mailsmtp"};
    CMailKonto konto;
    std::unique_ptr<IMailBibliothek> mail = SmtpMailBibliothek();
};

TEST_F(MailSmtpServerTest, SendsOneMimeMailWithAttachmentsThroughStartTls)
{
    const std::filesystem::path ordner = testenv::FreshDir("mailsmtp_anh");
    const std::string html = "<html><body>Mo 1 M\xc3\xa4</body></html>\n";
    std::ofstream(ordner / "mus.htm", std::ios::binary) << html;
    std::string binaer(300, '\0');
    for (std::size_t i = 0; i < binaer.size(); ++i) binaer[i] = static_cast<char>(i);
    std::ofstream(ordner / "extra.bin", std::ios::binary) << binaer;

    ASSERT_EQ(mail->Mail_Init(kMailSmtp, &konto), 0) << mail->Mail_GetLastError();
    const std::string anhaenge = (ordner / "mus.htm").string() + "\t" + (ordner / "extra.bin").string();
    ASSERT_EQ(mail->Mail_SendMail("muster@schule.de", "Stundenplan f\xc3\xbcr Muster\r\nBcc: x@y.de",
                                  "Zeile 1\r\nZeile 2", anhaenge, "M\xc3\xbcller, Anna"),
              0)
        << mail->Mail_GetLastError();
    ASSERT_EQ(mail->Mail_SendMail("zwei@schule.de", "Zweite", "", "", ""), 0) << mail->Mail_GetLastError();
    mail->Mail_Done();

    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 2U);
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "rcpt"), "muster@schule.de");
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "auth"), "True");
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "subject"), "Stundenplan f\xc3\xbcr MusterBcc: x@y.de");
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "to"), "\"M\xc3\xbcller, Anna\" <muster@schule.de>");
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "body"), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "att_mus.htm"), html);
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "att_extra.bin"), binaer);
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "raw").find(CMailTestServer::kPasswort), std::string::npos);
    EXPECT_EQ(CMailTestServer::Lesen(mails[1] / "rcpt"), "zwei@schule.de");
}

TEST_F(MailSmtpServerTest, RefusedLogInAndUntrustedCertificateFail)
{
    konto.passwort = "falsch";
    ASSERT_EQ(mail->Mail_Init(kMailSmtp, &konto), 0);
    EXPECT_NE(mail->Mail_SendMail("muster@schule.de", "x", "y", "", ""), 0);
    EXPECT_FALSE(mail->Mail_GetLastError().empty());

    // Without the test's certificate the server is not trusted: nothing is
    // sent, and the password never went out.
    konto.passwort = CMailTestServer::kPasswort;
    konto.caDatei.clear();
    ASSERT_EQ(mail->Mail_Init(kMailSmtp, &konto), 0);
    EXPECT_EQ(mail->Mail_SendMail("muster@schule.de", "x", "y", "", ""), 60)  // the peer certificate was not verified
        << mail->Mail_GetLastError();
    EXPECT_TRUE(server.Mails().empty());
}

TEST(MailSmtpTls, ImplicitTlsWorksAndNoLogInGoesOutInTheClear)
{
    CMailTestServer tls("mailsmtp_tls", CMailTestServer::EModus::kTls);
    if (!tls.Bereit()) GTEST_SKIP() << tls.Grund();
    CMailKonto konto;
    konto.server = "smtps://" + tls.Server();
    konto.absender = "plan@schule.de";
    konto.anmeldung = 1;
    konto.benutzer = CMailTestServer::kBenutzer;
    konto.passwort = CMailTestServer::kPasswort;
    konto.caDatei = tls.CaDatei();
    auto mail = SmtpMailBibliothek();
    ASSERT_EQ(mail->Mail_Init(kMailSmtp, &konto), 0);
    ASSERT_EQ(mail->Mail_SendMail("muster@schule.de", "TLS", "x", "", ""), 0) << mail->Mail_GetLastError();
    ASSERT_EQ(tls.Mails().size(), 1U);
    EXPECT_EQ(CMailTestServer::Lesen(tls.Mails()[0] / "auth"), "True");

    // A server without TLS is refused before any log-in.
    CMailTestServer offen("mailsmtp_offen", CMailTestServer::EModus::kOhneTls);
    ASSERT_TRUE(offen.Bereit()) << offen.Grund();
    konto.server = offen.Server();
    ASSERT_EQ(mail->Mail_Init(kMailSmtp, &konto), 0);
    EXPECT_NE(mail->Mail_SendMail("muster@schule.de", "offen", "x", "", ""), 0);
    EXPECT_TRUE(offen.Mails().empty());
    EXPECT_EQ(offen.Anmeldungen(), "");
}

TEST(MailSmtpAbbruch, AMailToASilentServerStopsWithinASecondOfTheCancel)
{
    // A server that accepts and never greets.
    CWebStummerServer still;
    const std::filesystem::path ca = testenv::FreshDir("mailsmtp_abbruch") / "ca.pem";
    std::ofstream(ca) << "-----BEGIN CERTIFICATE-----\n";
    CMailKonto konto;
    konto.server = "127.0.0.1:" + std::to_string(still.Port());
    konto.absender = "plan@schule.de";
    konto.caDatei = ca.string();
    auto mail = SmtpMailBibliothek();
    ASSERT_EQ(mail->Mail_Init(kMailSmtp, &konto), 0) << mail->Mail_GetLastError();
    std::atomic<int> ergebnis{-1};
    std::thread sender([&] { ergebnis = mail->Mail_SendMail("muster@schule.de", "x", "y", "", ""); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ergebnis.load(), -1);  // still waiting for the server
    const auto abbruch = std::chrono::steady_clock::now();
    mail->Mail_Abbrechen();
    sender.join();
    EXPECT_LT(std::chrono::steady_clock::now() - abbruch, std::chrono::seconds(1));
    EXPECT_EQ(ergebnis.load(), 1008);
    EXPECT_EQ(mail->Mail_GetLastError(), "Versand abgebrochen");
    // Later mails of the run stop at once; the next set-up sends again.
    EXPECT_EQ(mail->Mail_SendMail("zwei@schule.de", "x", "y", "", ""), 1008);
    const auto ende = std::chrono::steady_clock::now();
    mail->Mail_Done();
    EXPECT_LT(std::chrono::steady_clock::now() - ende, std::chrono::seconds(1));
    EXPECT_EQ(still.Verbindungen(), 1U);
}
