// The page "E-Mail": the keys and live values it writes, the password kept
// out of the profile, the enabling rules and the log file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "base/happ.h"
#include "publishing/infoausgabe.h"
#include "publishing/mail_bibliothek.h"
#include "settings/ui/mail_einstellseite.h"
#include "substitution/mail_konto.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

// A mail layer that offers the MAPI variants and a default client as told.
class CMailAngebot : public CMailUngebunden {
public:
    CMailAngebot(int verfuegbar, int standard) : m_nVerfuegbar(verfuegbar), m_nStandard(standard) {}
    [[nodiscard]] int GetDllVersion() const override { return kVersion; }
    [[nodiscard]] int Mail_GetAvailableMapi() const override { return m_nVerfuegbar; }
    [[nodiscard]] int GetDefaultMailClient() const override { return m_nStandard; }

private:
    int m_nVerfuegbar;
    int m_nStandard;
};

class MailEinstellSeiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetupSettingsStores(std::nullopt);
        auto speicher = std::make_unique<CSpeicherPasswoerter>();
        m_pSpeicher = speicher.get();
        info.SetMailPasswortSpeicher(std::move(speicher));
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        info.SetMailBibliothek(nullptr);
        info.SetMailPasswortSpeicher(nullptr);
        info.Reset();
        testenv::Meldungen().Clear();
    }
    [[nodiscard]] std::string Text(const char* key) const { return m_App.GetSettingString(kMailSektion, key, "-", 1); }
    [[nodiscard]] int Zahl(const char* key) const { return m_App.GetSettingInt(kMailSektion, key, -1, 1); }

    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("mailseite"))};
    CInfoAusgabe& info = TheInfoAusgabe();
    CSpeicherPasswoerter* m_pSpeicher = nullptr;
};

TEST_F(MailEinstellSeiteTest, KeysLiveValuesAndPasswordInTheKeyStore)
{
    {
        CPPMailSettings seite(nullptr, info);
        EXPECT_TRUE(seite.MethodenKnopf(kMailSmtp).isChecked());  // the layer's default client
        EXPECT_FALSE(seite.MethodenKnopf(kMailSimpleMapi).isEnabled());
        EXPECT_FALSE(seite.MethodenKnopf(kMailMapi).isEnabled());
        EXPECT_TRUE(seite.Logging().isChecked());
        EXPECT_EQ(seite.LogDatei().text(), QStringLiteral("Horix_Mail.log"));
        EXPECT_FALSE(seite.Benutzer().isEnabled());
        EXPECT_EQ(seite.Anmeldung().text(), QStringLiteral("Mailserver verlangt Anmeldung vor dem Senden"));

        seite.Server().setText(QStringLiteral("mail.schule.de:465"));
        seite.Absender().setText(QStringLiteral("plan@schule.de"));
        seite.Anmeldung().click();  // takes the data over at once
        EXPECT_EQ(Zahl("NeedsAuth"), 1);
        EXPECT_TRUE(seite.Benutzer().isEnabled());
        seite.Benutzer().setText(QStringLiteral("planer"));
        seite.Passwort().setText(QStringLiteral("geheim"));
        seite.Logging().setChecked(false);
        seite.LogDatei().setText(QStringLiteral("post.log"));
        seite.SmsUrl().setText(QStringLiteral("https://sms.example/send"));
        seite.Speichern();
    }
    EXPECT_EQ(Text("mailserver"), "mail.schule.de:465");
    EXPECT_EQ(Text("sender"), "plan@schule.de");
    EXPECT_EQ(Zahl("mailsystem"), kMailSmtp);
    EXPECT_EQ(Text("AuthUser"), "planer");
    EXPECT_EQ(Text("AuthPw"), "");
    EXPECT_EQ(Zahl("logging"), 0);
    EXPECT_EQ(Text("logfile"), "post.log");
    EXPECT_EQ(Text("SMSUrl"), "https://sms.example/send");
    EXPECT_EQ(m_pSpeicher->Holen("mail.schule.de:465", "planer"), "geheim");
    EXPECT_EQ(info.m_nMailMethode, kMailSmtp);
    EXPECT_EQ(info.m_bMailLog, 0);
    EXPECT_EQ(info.m_strMailLogDatei, "post.log");

    // Shown again: the mask stands for the held password and keeps it, also
    // when the log-in is switched off; the values stay.
    {
        CPPMailSettings seite(nullptr, info);
        EXPECT_EQ(seite.Passwort().text(), QStringLiteral("*****"));
        seite.Anmeldung().click();
        EXPECT_FALSE(seite.Benutzer().isEnabled());
        EXPECT_FALSE(seite.Passwort().isEnabled());
        seite.Speichern();
    }
    EXPECT_EQ(Text("AuthUser"), "planer");
    EXPECT_EQ(m_pSpeicher->Holen("mail.schule.de:465", "planer"), "geheim");

    // An emptied box removes it.
    {
        CPPMailSettings seite(nullptr, info);
        seite.Passwort().clear();
        seite.Speichern();
    }
    EXPECT_FALSE(m_pSpeicher->Holen("mail.schule.de:465", "planer"));
}

TEST_F(MailEinstellSeiteTest, ClearPasswordOfTheProfileMovesToTheKeyStore)
{
    m_App.WriteSettingString(kMailSektion, "mailserver", "mail.schule.de", 1);
    m_App.WriteSettingString(kMailSektion, "AuthUser", "planer", 1);
    m_App.WriteSettingString(kMailSektion, "AuthPw", "alt", 1);
    CPPMailSettings seite(nullptr, info);
    EXPECT_EQ(Text("AuthPw"), "");
    EXPECT_EQ(m_pSpeicher->Holen("mail.schule.de", "planer"), "alt");
    EXPECT_EQ(seite.Passwort().text(), QStringLiteral("*****"));
    // A new account name takes the held password along.
    seite.Benutzer().setText(QStringLiteral("plan2"));
    seite.Speichern();
    EXPECT_EQ(m_pSpeicher->Holen("mail.schule.de", "plan2"), "alt");
    EXPECT_FALSE(m_pSpeicher->Holen("mail.schule.de", "planer"));
}

TEST_F(MailEinstellSeiteTest, MailSystemRules)
{
    info.SetMailBibliothek(std::make_unique<CMailAngebot>(kMailSimpleMapi, 2));
    {
        // First start, default client simple MAPI: that radio, SMTP controls off.
        CPPMailSettings seite(nullptr, info);
        EXPECT_TRUE(seite.MethodenKnopf(kMailSimpleMapi).isChecked());
        EXPECT_TRUE(seite.MethodenKnopf(kMailSimpleMapi).isEnabled());
        EXPECT_FALSE(seite.MethodenKnopf(kMailMapi).isEnabled());
        EXPECT_FALSE(seite.Server().isEnabled());
        seite.MethodenKnopf(kMailSmtp).click();
        EXPECT_TRUE(seite.Server().isEnabled());
        seite.Speichern();
    }
    EXPECT_EQ(Zahl("mailsystem"), kMailSmtp);
}

TEST_F(MailEinstellSeiteTest, LogFileIsChosenAndOpened)
{
    std::string geoeffnet;
    std::string start;
    CPPMailSettings seite(
        nullptr, info,
        [&start](const std::string& s) {
            start = s;
            return std::optional<std::string>("/var/log/horix/mail.log");
        },
        [&geoeffnet](const std::string& pfad) { geoeffnet = pfad; });
    seite.OnLogOeffnen();
    EXPECT_EQ(geoeffnet, (m_App.Plattform().konfigOrdner / "Horix_Mail.log").string());
    seite.OnLogWaehlen();
    EXPECT_EQ(start, "Horix_Mail.log");
    EXPECT_EQ(seite.LogDatei().text(), QStringLiteral("/var/log/horix/mail.log"));
    seite.OnLogOeffnen();
    EXPECT_EQ(geoeffnet, "/var/log/horix/mail.log");
}

}  // namespace
