#include <gtest/gtest.h>

#include <memory>

#include "../base/einstellungstest.h"
#include "base/happ.h"
#include "base/md5.h"
#include "publishing/webserver_einstellungen.h"
#include "substitution/mail_konto.h"
#include "support/passwortspeicher.h"
#include "support/testenv.h"

namespace {

class WebProfilTest : public ::testing::Test {
protected:
    void SetUp() override { app->SetupSettingsStores(std::nullopt); }

    std::filesystem::path basis = testenv::FreshDir("webprofil");
    std::unique_ptr<CHApp> app = std::make_unique<CHApp>(einstellungstest::Plattform(basis));
    CSpeicherPasswoerter* speicher = nullptr;
    CMailPasswoerter passwoerter{SpeicherMitMerker(speicher)};
    CWebSchule schule{20050905, 20060630, "Gymnasium Nord"};
};

TEST_F(WebProfilTest, BaseQueryHoldsTheFieldsInOrderWithValuesEscaped)
{
    CWebServerSettings p;
    p.m_Mandant = "A&B";
    p.m_User = "pla ner";
    p.m_Pw = Md5Hex("geheim");
    EXPECT_EQ(p.BuildQuery(schule), "mandant=A%26B&sy1=20050905&sy2=20060630&user=pla%20ner&pw=" + Md5Hex("geheim") +
                                        "&sn=Gymnasium%20Nord");
    p.m_Pw.clear();
    p.m_AppName = "App";
    p.SetQuery(p.BuildQuery(schule));
    EXPECT_EQ(p.Url(kWebPfadFreieRaeume, "&date1=20060306"),
              "/App/Remote/GetFreeRooms.jsp?mandant=A%26B&sy1=20050905&sy2=20060630&user=pla%20ner&pw=&sn=Gymnasium%"
              "20Nord&date1=20060306");
}

TEST_F(WebProfilTest, PasswordBoxKeepsOrReplacesTheDigest)
{
    const std::string alt = Md5Hex("alt");
    EXPECT_EQ(WebPasswortDigest("*****", alt), alt);
    EXPECT_EQ(WebPasswortDigest("", alt), alt);
    EXPECT_EQ(WebPasswortDigest("neu", alt), Md5Hex("neu"));
    EXPECT_EQ(WebPasswortDigest("neu", alt).size(), 32U);
}

TEST_F(WebProfilTest, DefaultsAndRoundTripPerSection)
{
    CWebServerSettings p;
    p.Load(*app, passwoerter, schule);
    EXPECT_EQ(p.m_Section, "Borvalo");
    EXPECT_FALSE(p.m_Server.empty());
    EXPECT_EQ(p.m_nPort, 8080);
    EXPECT_EQ(p.m_User, "admin");
    EXPECT_EQ(p.m_AppName, "Borvalo");

    CWebServerSettings zwei;
    zwei.m_Section = "Borvalo2";
    zwei.m_Server = "web.schule.de";
    zwei.m_nPort = 9090;
    zwei.m_Mandant = "m2";
    zwei.m_User = "u2";
    zwei.m_Pw = Md5Hex("pw2");
    zwei.Save(*app, passwoerter, true);
    CWebServerSettings gelesen;
    gelesen.m_Section = "Borvalo2";
    gelesen.Load(*app, passwoerter, schule);
    EXPECT_EQ(gelesen.m_Server, "web.schule.de");
    EXPECT_EQ(gelesen.m_nPort, 9090);
    EXPECT_EQ(gelesen.m_Mandant, "m2");
    EXPECT_EQ(gelesen.m_Pw, Md5Hex("pw2"));
    EXPECT_NE(gelesen.GetQuery().find("&pw=" + Md5Hex("pw2")), std::string::npos);
    // The digest is never in the profile.
    EXPECT_EQ(app->GetSettingString("Borvalo2", "pw", "x", 1), "");
    EXPECT_EQ(speicher->Holen("horix-web:Borvalo2", "u2"), Md5Hex("pw2"));
    // The first profile has none.
    CWebServerSettings eins;
    eins.Load(*app, passwoerter, schule);
    EXPECT_EQ(eins.m_Pw, "");
}

TEST_F(WebProfilTest, WithoutStoringTheDigestLivesForTheRunOnly)
{
    CWebServerSettings p;
    p.m_Pw = Md5Hex("x");
    p.Save(*app, passwoerter, false);
    EXPECT_FALSE(speicher->Holen("horix-web:Borvalo", "admin").has_value());
    CWebServerSettings gleicherLauf;
    gleicherLauf.Load(*app, passwoerter, schule);
    EXPECT_EQ(gleicherLauf.m_Pw, Md5Hex("x"));
    CMailPasswoerter neuerLauf(std::make_unique<CSpeicherPasswoerter>());
    CWebServerSettings nachNeustart;
    nachNeustart.Load(*app, neuerLauf, schule);
    EXPECT_EQ(nachNeustart.m_Pw, "");
    EXPECT_NE(nachNeustart.GetQuery().find("&pw=&sn="), std::string::npos);
}

TEST_F(WebProfilTest, ClearDigestInTheProfileMovesOut)
{
    app->WriteSettingString("Borvalo", "pw", Md5Hex("alt"), 1);
    app->WriteSettingInt("Borvalo", "pwsave", 1, 1);
    CWebServerSettings p;
    p.Load(*app, passwoerter, schule);
    EXPECT_EQ(p.m_Pw, Md5Hex("alt"));
    EXPECT_EQ(app->GetSettingString("Borvalo", "pw", "x", 1), "");
    EXPECT_EQ(speicher->Holen("horix-web:Borvalo", "admin"), Md5Hex("alt"));
}

}  // namespace
