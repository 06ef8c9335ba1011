#include <gtest/gtest.h>

#include <memory>

#include "../base/einstellungstest.h"
#include "base/happ.h"
#include "substitution/mail_konto.h"
#include "support/passwortspeicher.h"
#include "support/testenv.h"

namespace {

class MailKontoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app->SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
        app->WriteSettingString(kMailSektion, "mailserver", "mail.schule.de", 1);
        app->WriteSettingString(kMailSektion, "sender", "plan@schule.de", 1);
        app->WriteSettingString(kMailSektion, "AuthUser", "planer", 1);
        app->WriteSettingInt(kMailSektion, "NeedsAuth", 1, 1);
    }
    void TearDown() override { testenv::Meldungen().Clear(); }

    std::filesystem::path basis = testenv::FreshDir("mailkonto");
    std::unique_ptr<CHApp> app = std::make_unique<CHApp>(einstellungstest::Plattform(basis));
    CSpeicherPasswoerter* speicher = nullptr;
    CMailPasswoerter passwoerter{SpeicherMitMerker(speicher)};
    int fragen = 0;
    MailPasswortFrage frage = [this]() -> std::optional<std::string> {
        ++fragen;
        return std::string("gefragt");
    };
};

TEST_F(MailKontoTest, AccountComesFromTheProfileAndThePasswordFromTheStore)
{
    speicher->Speichern("mail.schule.de", "planer", "aus-dem-speicher");
    CMailKonto konto;
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailSmtp, konto, passwoerter, frage), 0);
    EXPECT_EQ(konto.server, "mail.schule.de");
    EXPECT_EQ(konto.absender, "plan@schule.de");
    EXPECT_EQ(konto.anmeldung, 1);
    EXPECT_EQ(konto.benutzer, "planer");
    EXPECT_EQ(konto.passwort, "aus-dem-speicher");
    EXPECT_EQ(fragen, 0);

    // Other methods get an empty record.
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailMapi, konto, passwoerter, frage), 0);
    EXPECT_TRUE(konto.server.empty());
    // Without a log-in nothing is asked.
    app->WriteSettingInt(kMailSektion, "NeedsAuth", 0, 1);
    speicher->Entfernen("mail.schule.de", "planer");
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailSmtp, konto, passwoerter, frage), 0);
    EXPECT_TRUE(konto.passwort.empty());
    EXPECT_EQ(fragen, 0);
}

TEST_F(MailKontoTest, AskedPasswordIsKeptForTheRunOnly)
{
    CMailKonto konto;
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailSmtp, konto, passwoerter, frage), 0);
    EXPECT_EQ(konto.passwort, "gefragt");
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailSmtp, konto, passwoerter, frage), 0);
    EXPECT_EQ(fragen, 1);
    EXPECT_FALSE(speicher->Holen("mail.schule.de", "planer"));
    EXPECT_EQ(app->GetSettingString(kMailSektion, "AuthPw", "x", 1), "x");

    CMailPasswoerter neu(std::make_unique<CSpeicherPasswoerter>());
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailSmtp, konto, neu, [] { return std::optional<std::string>(); }), 1);
}

TEST_F(MailKontoTest, ClearPasswordInTheProfileMovesOut)
{
    app->WriteSettingString(kMailSektion, "AuthPw", "klartext", 1);
    CMailKonto konto;
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailSmtp, konto, passwoerter, frage), 0);
    EXPECT_EQ(konto.passwort, "klartext");
    EXPECT_EQ(speicher->Holen("mail.schule.de", "planer"), "klartext");
    EXPECT_EQ(app->GetSettingString(kMailSektion, "AuthPw", "x", 1), "");

    // Without a key store it is held for the run, and still leaves the file.
    app->WriteSettingString(kMailSektion, "AuthPw", "klartext2", 1);
    auto ohne = std::make_unique<CSpeicherPasswoerter>();
    ohne->m_bVerfuegbar = false;
    CMailPasswoerter lauf(std::move(ohne));
    EXPECT_EQ(MailAnmeldungVorbereiten(kMailSmtp, konto, lauf, frage), 0);
    EXPECT_EQ(konto.passwort, "klartext2");
    EXPECT_EQ(app->GetSettingString(kMailSektion, "AuthPw", "x", 1), "");
    EXPECT_EQ(fragen, 0);
    lauf.Entfernen("mail.schule.de", "planer");
    EXPECT_FALSE(lauf.Holen("mail.schule.de", "planer"));
}

TEST_F(MailKontoTest, UnavailableMethodFallsBackToSmtp)
{
    struct SFall {
        int methode;
        int verfuegbar;
        int ergebnis;
        bool meldung;
    };
    for (const SFall& fall : {SFall{kMailSmtp, 0, kMailSmtp, false}, SFall{kMailSimpleMapi, 2, kMailSimpleMapi, false},
                              SFall{kMailMapi, 4, kMailMapi, false}, SFall{kMailSimpleMapi, 0, kMailSmtp, true},
                              SFall{kMailMapi, 2, kMailSmtp, true}, SFall{0, 0, kMailSmtp, false}}) {
        testenv::Meldungen().Clear();
        EXPECT_EQ(PruefeMailSystem(fall.methode, fall.verfuegbar), fall.ergebnis) << fall.methode;
        EXPECT_EQ(testenv::Meldungen().boxes.size(), fall.meldung ? 1U : 0U) << fall.methode;
    }
}

TEST_F(MailKontoTest, LogFileLiesInTheDataFolderUnlessAFolderIsGiven)
{
    const std::filesystem::path daten = app->Plattform().konfigOrdner;
    EXPECT_EQ(MailLogPfad(""), (daten / "Horix_Mail.log").string());
    EXPECT_EQ(MailLogPfad("post.log"), (daten / "post.log").string());
    EXPECT_EQ(MailLogPfad((basis / "log" / "m.log").string()), (basis / "log" / "m.log").string());
}

}  // namespace
