// The dialog of command befehl::kMailen: teachers with a mail address offered, the
// refusals of "Senden", a run through the dialog and the keys "Schließen"
// writes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <filesystem>

#include "publishing/ui/infomail_dlg.h"
#include "base/ui/fortschrittdlg.h"
#include "base/happ.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "publishing/infoausgabe.h"
#include "publishing/mail_bibliothek.h"
#include "substitution/mail_konto.h"
#include "support/anwendung_testplattform.h"
#include "support/mail_aufnahme.h"
#include "support/testenv.h"
#include "support/webserver_testserver.h"
#include "timetable/stp.h"
#include "publishing/publishingbefehle.h"

namespace {

class InfoMailDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App.SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(20230901, 20240731);
        auto mail = std::make_unique<CMailAufnahme>();
        aufnahme = mail.get();
        info.SetMailBibliothek(std::move(mail));
        info.SetMailPasswortSpeicher(std::make_unique<CSpeicherPasswoerter>());
        info.m_nMailMethode = kMailSmtp;
        m_App.WriteSettingString(kMailSektion, "mailserver", "mail.schule.de", 1);
        m_App.WriteSettingString(kMailSektion, "sender", "plan@schule.de", 1);
        MailTestLehrer("Mus", "Muster", "muster@schule.de");
        MailTestLehrer("Ohn", "Ohne", "");
        MailTestLehrer("Kl", "Klein", "kl@schule.de");
        MailTestKlasse("5a", "Kl");
    }
    void TearDown() override
    {
        MailTestAufraeumen(info);
    }
    static void SeiteSchreiben(CInfoMailDlg& dlg)
    {
        dlg.m_fnSeite = [](CStpEl& element, CStp& format, const std::string& ordner, const std::string& datei,
                           const CDatum&, bool) {
            const std::string pfad = ordner + "/" + datei;
            einstellungstest::Schreiben(pfad, format.m_strName + ":" + element.m_strName);
            return pfad;
        };
    }
    [[nodiscard]] std::string Text(const char* key) const { return m_App.GetSettingString(kMailSektion, key, "-", 1); }

    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("infomaildlg"))};
    CInfoAusgabe& info = TheInfoAusgabe();
    CMailAufnahme* aufnahme = nullptr;
};

TEST_F(InfoMailDlgTest, SendsTheChosenTeachersTheirPages)
{
    MailTestFormat('L', "Lehrer", 1);
    MailTestFormat('K', "Klasse", 1);
    m_App.WriteSettingString(kMailSektion, "mail_ttformat_c", "Klasse", 1);
    CInfoMailDlg dlg(nullptr, info);
    SeiteSchreiben(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Mailen von HTML-Stundenplänen"));
    // Only teachers with an address are offered and chosen.
    EXPECT_EQ(dlg.Auswahl().m_apElemente.size(), 2U);
    EXPECT_TRUE(dlg.Zusammenfassung().text().endsWith(QStringLiteral(": 2/2")));
    EXPECT_EQ(dlg.FormatKnopf().text(), QStringLiteral("Lehrer"));
    EXPECT_EQ(dlg.KlassenFormatKnopf().text(), QStringLiteral("Klasse"));
    dlg.Klassenplaene().setChecked(true);
    dlg.Betreff().setText(QStringLiteral("Plan für ^l ^^1"));
    dlg.OnSenden();

    ASSERT_EQ(aufnahme->mails.size(), 2U);
    EXPECT_EQ(aufnahme->mails[0].betreff, "Plan für Muster ^1");
    EXPECT_EQ(aufnahme->mails[0].inhalte, (std::vector<std::string>{"Lehrer:Mus"}));
    EXPECT_EQ(aufnahme->mails[1].inhalte, (std::vector<std::string>{"Lehrer:Kl", "Klasse:5a"}));
    EXPECT_TRUE(dlg.SchliessenKnopf().isEnabled());

    // Students: the class timetable controls are off.
    dlg.SetArt('T');
    EXPECT_FALSE(dlg.KlassenFormatKnopf().isEnabled());
    EXPECT_FALSE(dlg.Klassenplaene().isEnabled());
    EXPECT_EQ(dlg.FormatKnopf().text(), QStringLiteral("???"));
}

TEST_F(InfoMailDlgTest, SendenRefusesWithoutFormat)
{
    CInfoMailDlg dlg(nullptr, info);
    dlg.OnSenden();
    EXPECT_TRUE(aufnahme->mails.empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte wählen Sie ein Stundenplanformat !");
}

TEST_F(InfoMailDlgTest, SchliessenWritesTheSettings)
{
    MailTestFormat('L', "Lehrer", 1);
    CInfoMailDlg dlg(nullptr, info);
    EXPECT_EQ(dlg.Betreff().text(), QStringLiteral("Stundenplan für ^l"));
    dlg.Text().setPlainText(QStringLiteral("Hallo ^f,\nanbei der Plan."));
    dlg.Klassenplaene().setChecked(true);
    dlg.DatumAusFormat().setChecked(true);
    dlg.OnSchliessen();
    EXPECT_EQ(Text("mail_body"), "Hallo ^f,\\nanbei der Plan.");
    EXPECT_EQ(Text("mail_subject"), "Stundenplan für ^l");
    EXPECT_EQ(Text("mail_ttformat_t"), "Lehrer");
    EXPECT_EQ(Text("mail_ttformat_c"), "");
    EXPECT_EQ(Text("mail_ttformat_s"), "-");
    EXPECT_EQ(Text("ClassTT"), "1");
    EXPECT_EQ(Text("TTDate"), "1");
}

TEST_F(InfoMailDlgTest, ASilentServerKeepsTheWindowLiveAndCancelStopsTheMailWithinASecond)
{
    MailTestFormat('L', "Lehrer", 1);
    // An SMTP server that accepts and never greets.
    CWebStummerServer still;
    m_App.WriteSettingString(kMailSektion, "mailserver", "127.0.0.1:" + std::to_string(still.Port()), 1);
    info.SetMailBibliothek(SmtpMailBibliothek());
    const std::filesystem::path ca = testenv::FreshDir("infomaildlg_ca") / "ca.pem";
    einstellungstest::Schreiben(ca, "-----BEGIN CERTIFICATE-----\n");
    CInfoMailDlg dlg(nullptr, info);
    SeiteSchreiben(dlg);
    dlg.m_strCaDatei = ca.string();
    ASSERT_EQ(dlg.Auswahl().m_apElemente.size(), 2U);

    // The window's own timer keeps ticking while the mail waits.
    int takte = 0;
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&takte] { ++takte; });
    uhr.start();
    int takteBeimKlick = -1;
    bool waehrendGesperrt = false;
    std::chrono::steady_clock::time_point geklickt;
    QTimer::singleShot(500, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fortschritt = qobject_cast<CFortschrittDlg*>(w);
            if (fortschritt == nullptr || !fortschritt->isVisible() || fortschritt->Abbrechen() == nullptr) continue;
            takteBeimKlick = takte;
            waehrendGesperrt = !dlg.SendenKnopf().isEnabled() && !dlg.SchliessenKnopf().isEnabled() && dlg.Sendet();
            geklickt = std::chrono::steady_clock::now();
            fortschritt->Abbrechen()->click();
        }
    });
    dlg.OnSenden();
    const auto ende = std::chrono::steady_clock::now();

    ASSERT_GE(takteBeimKlick, 0) << "no progress window with Cancel while the mail was under way";
    EXPECT_GE(takteBeimKlick, 10);
    EXPECT_TRUE(waehrendGesperrt);
    EXPECT_LT(ende - geklickt, std::chrono::seconds(1));
    // The first mail reached the server and was stopped; the second was
    // never tried.
    EXPECT_EQ(still.Verbindungen(), 1U);
    EXPECT_TRUE(dlg.SendenKnopf().isEnabled());
    EXPECT_TRUE(dlg.SchliessenKnopf().isEnabled());
    EXPECT_FALSE(dlg.Sendet());
    // A stopped mail is no error to report.
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(einstellungstest::Lesen(MailLogPfad(info.m_strMailLogDatei)).find("Versand abgebrochen"),
              std::string::npos);
}

}  // namespace
