#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "../base/einstellungstest.h"
#include "base/dateiablage.h"
#include "base/datum.h"
#include "base/happ.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"
#include "publishing/infoausgabe.h"
#include "publishing/infohtmldienste.h"
#include "publishing/infomail_lauf.h"
#include "publishing/infomail_texte.h"
#include "publishing/mail_bibliothek.h"
#include "publishing/mail_mime.h"
#include "support/mail_aufnahme.h"
#include "support/mail_testserver.h"
#include "support/stpdemoschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"

namespace {

namespace fs = std::filesystem;

class CAbbruchNach : public IInfoMailFortschritt {
public:
    explicit CAbbruchNach(int n) : m_nRest(n) {}
    void Start(int anzahl) override { start = anzahl; }
    void Element(std::string_view kurz) override { namen.emplace_back(kurz); }
    bool Abgebrochen() override { return --m_nRest <= 0; }
    int start = -1;
    std::vector<std::string> namen;

private:
    int m_nRest;
};

CDatum InfoMailTag(int ymd)
{
    CDatum d;
    d.Set(ymd, 1);
    return d;
}

TEST(InfoMailTexte, PlaceholdersOfSubjectAndBody)
{
    SMailEmpfaenger e{"Mus", "Muster", "Anna", "Dr."};
    const CDatum tag = InfoMailTag(20230904);
    std::tm teile{};
    teile.tm_year = 2023 - 1900;
    teile.tm_mon = 8;
    teile.tm_mday = 5;
    teile.tm_hour = 7;
    teile.tm_min = 9;
    teile.tm_sec = 59;
    teile.tm_isdst = -1;
    const std::time_t jetzt = std::mktime(&teile);
    struct SFall {
        const char* text;
        const char* ergebnis;
    };
    for (const SFall& fall : {SFall{"Stundenplan für ^l ^^1", "Stundenplan für Muster ^1"},
                              SFall{"^t ^f ^s", "Dr. Anna Mus"}, SFall{"ab ^d", "ab 4.9.2023"},
                              SFall{"^a", "05.09.2023 07:09"}, SFall{"x^qy^", "xy"}, SFall{"^^^", "^"}}) {
        EXPECT_EQ(ErsetzeMailPlatzhalter(fall.text, e, tag, jetzt), fall.ergebnis) << fall.text;
    }
    EXPECT_EQ(ErsetzeMailPlatzhalter("^d", e, CDatum(), jetzt), "");
}

TEST(InfoMailTexte, FileNamesAndStoredBody)
{
    EXPECT_EQ(MailDateiName("CON"), "con_");
    EXPECT_EQ(MailDateiName("Prn"), "prn_");
    EXPECT_EQ(MailDateiName("Mus"), "mus");
    EXPECT_EQ(MailDateiName("cono"), "cono");
    EXPECT_EQ(MailTextZumSpeichern("a\r\nb\nc"), "a\\nb\\nc");
    EXPECT_EQ(MailTextAusSpeicher("a\\nb\\"), "a\r\nb\\");
}

TEST(InfoMailTexte, AttachmentsLyingReadyForARecipient)
{
    const fs::path ordner = testenv::FreshDir("infomail_anhang");
    for (const char* name : {"con_.pdf", "CON_.Txt", "con_x.pdf", "pre_con_.doc", "mus.pdf", "teacher/a.pdf",
                             "teacher/sub/b.pdf", "student/s.pdf", "con_.dir/c.pdf"}) {
        einstellungstest::Schreiben(ordner / name, name);
    }
    fs::create_symlink(ordner / "mus.pdf", ordner / "con_.lnk");
    const auto namen = [&ordner](const std::vector<fs::path>& pfade) {
        std::vector<std::string> aus;
        for (const fs::path& p : pfade) aus.push_back(fs::relative(p, ordner).string());
        return aus;
    };
    EXPECT_EQ(namen(SammleMailAnhaenge(ordner, "con_", true, "pre_")),
              (std::vector<std::string>{"CON_.Txt", "con_.pdf", "teacher/a.pdf", "pre_con_.doc"}));
    EXPECT_EQ(namen(SammleMailAnhaenge(ordner, "mus", false, "")),
              (std::vector<std::string>{"mus.pdf", "student/s.pdf"}));
    // A name reaching out of the folder attaches nothing of its own.
    EXPECT_EQ(namen(SammleMailAnhaenge(ordner, "../infomail_anhang/mus", false, "")),
              (std::vector<std::string>{"student/s.pdf"}));
    EXPECT_EQ(namen(SammleMailAnhaenge(ordner, "mus", false, "../")), (std::vector<std::string>{"mus.pdf", "student/s.pdf"}));
    EXPECT_TRUE(SammleMailAnhaenge({}, "mus", true, "").empty());
}

class InfoMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app->SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(20230901, 20240731);
        auto mail = std::make_unique<CMailAufnahme>();
        aufnahme = mail.get();
        info.SetMailBibliothek(std::move(mail));
        auto speicher = std::make_unique<CSpeicherPasswoerter>();
        speicher->Speichern("mail.schule.de", "planer", "s3cret");
        info.SetMailPasswortSpeicher(std::move(speicher));
        info.m_nMailMethode = kMailSmtp;
        info.m_strMailLogDatei = (basis / "mail.log").string();
        app->WriteSettingString(kMailSektion, "mailserver", "mail.schule.de", 1);
        app->WriteSettingString(kMailSektion, "sender", "plan@schule.de", 1);
        app->WriteSettingString(kMailSektion, "AuthUser", "planer", 1);
        app->WriteSettingInt(kMailSektion, "NeedsAuth", 1, 1);
        app->WriteSettingString(kAblageSektion, DateiablageSchluessel(kAblageAnhang), (basis / "anh").string(), 1);

        muster = MailTestLehrer("Mus", "Muster", "muster@schule.de");
        MailTestLehrer("Ohn", "Ohne", "");
        klassenlehrer = MailTestLehrer("Kl", "", "kl@schule.de");
        MailTestKlasse("5a", "Kl");
        MailTestKlasse("6c", "");
        MailTestKlasse("5b", "Kl");
        auftrag.art = 'L';
        auftrag.format = MailTestFormat('L', "Lehrer", 1);
        auftrag.klassenFormat = MailTestFormat('K', "Klassen", 2);
        auftrag.klassenplaene = true;
        auftrag.woche = InfoMailTag(20230907);
        auftrag.betreff = "Stundenplan für ^l ^^1";
        auftrag.text = "Woche ab ^d";
        for (const char* name : {"Mus", "Ohn", "Kl"}) auftrag.elemente.push_back(TheDaten().GetListe('L')->FindByName(name, 0));
        lauf.m_fnSeite = [this](CStpEl& element, CStp& format, const std::string& ordner, const std::string& datei,
                                const CDatum& woche, bool /*datumAusFormat*/) {
            seitenOrdner.insert(ordner);
            const fs::path pfad = fs::path(ordner) / datei;
            std::ofstream(pfad) << format.m_strName << ":" << element.m_strName << ":" << woche.GetYmd();
            return pfad.string();
        };
    }
    void TearDown() override
    {
        MailTestAufraeumen(info);
    }

    [[nodiscard]] std::string Log() const { return einstellungstest::Lesen(basis / "mail.log"); }
    [[nodiscard]] bool Meldung(const std::string& teil) const
    {
        for (const MeldungBox& box : testenv::Meldungen().boxes)
            if (box.text.find(teil) != std::string::npos) return true;
        return false;
    }

    fs::path basis = testenv::FreshDir("infomail");
    std::unique_ptr<CHApp> app = std::make_unique<CHApp>(einstellungstest::Plattform(basis));
    CInfoAusgabe& info = TheInfoAusgabe();
    CMailAufnahme* aufnahme = nullptr;
    CLe* muster = nullptr;
    CLe* klassenlehrer = nullptr;
    SInfoMailAuftrag auftrag;
    CInfoMailLauf lauf{info};
    std::set<std::string> seitenOrdner;
};

TEST_F(InfoMailTest, TeachersGetTheirPagesClassPagesAndReadyFiles)
{
    einstellungstest::Schreiben(basis / "anh" / "mus.pdf", "PDF");
    einstellungstest::Schreiben(basis / "anh" / "teacher" / "alle.txt", "ALLE");
    CInfoMailLauf eigen(info);
    eigen.m_fnSeite = lauf.m_fnSeite;
    CAbbruchNach fortschritt(99);
    ASSERT_EQ(eigen.Senden(auftrag, {}, &fortschritt), CInfoMailLauf::kGesendet);

    ASSERT_EQ(aufnahme->mails.size(), 2U);
    EXPECT_EQ(aufnahme->passwort, "s3cret");
    EXPECT_EQ(fortschritt.start, 3);
    EXPECT_EQ(fortschritt.namen, (std::vector<std::string>{"Mus", "Ohn", "Kl"}));
    const auto& m = aufnahme->mails[0];
    EXPECT_EQ(m.an, "muster@schule.de");
    EXPECT_EQ(m.betreff, "Stundenplan für Muster ^1");
    EXPECT_EQ(m.text, "Woche ab 4.9.2023");
    EXPECT_EQ(m.name, "Muster");
    ASSERT_EQ(m.anhaenge.size(), 3U);
    EXPECT_EQ(fs::path(m.anhaenge[0]).filename(), "mus.htm");
    EXPECT_EQ(m.inhalte[0], "Lehrer:Mus:20230904");
    EXPECT_EQ(m.inhalte[1], "PDF");
    EXPECT_EQ(m.inhalte[2], "ALLE");

    // The class teacher of 5a and 5b: own page, then both class pages.
    const auto& k = aufnahme->mails[1];
    EXPECT_EQ(k.name, "Kl");
    ASSERT_EQ(k.anhaenge.size(), 4U);
    EXPECT_EQ(k.inhalte[0], "Lehrer:Kl:20230904");
    EXPECT_EQ(k.inhalte[1], "Klassen:5a:20230904");
    EXPECT_EQ(k.inhalte[2], "Klassen:5b:20230904");

    // The pages lay in a folder only the user enters, gone after the run.
    for (const std::string& ordner : seitenOrdner) EXPECT_FALSE(fs::exists(ordner)) << ordner;
    const std::string log = Log();
    EXPECT_NE(log.find("\tMuster\tmuster@schule.de\tStundenplan für Muster ^1\tSendestatus: ok\n"), std::string::npos);
    EXPECT_NE(log.find("\tKl\tkl@schule.de\t"), std::string::npos);
    EXPECT_EQ(log.find("Ohne"), std::string::npos);
    EXPECT_EQ(aufnahme->dones, 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(InfoMailTest, PagesAreWrittenIntoAPrivateFolder)
{
    mode_t modus = 0;
    lauf.m_fnSeite = [&modus](CStpEl&, CStp&, const std::string& ordner, const std::string& datei, const CDatum&, bool) {
        struct stat st {};
        if (::stat(ordner.c_str(), &st) == 0 && modus == 0) modus = st.st_mode & 0777;
        return (fs::path(ordner) / datei).string();
    };
    lauf.Senden(auftrag, {}, nullptr);
    EXPECT_EQ(modus, 0700U);
}

TEST_F(InfoMailTest, RefusalsBeforeAnythingIsSent)
{
    struct SFall {
        int layout;
        int klassenLayout;
        bool klassen;
        const char* meldung;
    };
    for (const SFall& fall : {SFall{0, 1, true, "Bitte wählen Sie ein Stundenplanformat !"},
                              SFall{20, 1, true, "nicht für die HTML-Ausgabe geeignet"},
                              SFall{1, 20, true, "nicht für die HTML-Ausgabe geeignet"},
                              SFall{19, 20, false, nullptr}, SFall{19, 19, true, nullptr}}) {
        testenv::Meldungen().Clear();
        aufnahme->mails.clear();
        SInfoMailAuftrag a = auftrag;
        a.format = fall.layout == 0 ? nullptr : MailTestFormat('L', "L" + std::to_string(fall.layout), fall.layout);
        a.klassenFormat = MailTestFormat('K', "K", fall.klassenLayout);
        a.klassenplaene = fall.klassen;
        const auto ergebnis = lauf.Senden(a, {}, nullptr);
        if (fall.meldung != nullptr) {
            EXPECT_EQ(ergebnis, CInfoMailLauf::kAbgewiesen) << fall.layout;
            EXPECT_TRUE(Meldung(fall.meldung)) << fall.layout;
            EXPECT_TRUE(aufnahme->mails.empty());
        } else {
            EXPECT_EQ(ergebnis, CInfoMailLauf::kGesendet) << fall.layout;
            EXPECT_EQ(aufnahme->mails.size(), 2U);
        }
    }
    EXPECT_EQ(aufnahme->inits, 2);
}

TEST_F(InfoMailTest, CancelledPasswordAndFailedInitSendNothing)
{
    info.SetMailPasswortSpeicher(std::make_unique<CSpeicherPasswoerter>());
    EXPECT_EQ(lauf.Senden(auftrag, [] { return std::optional<std::string>(); }, nullptr), CInfoMailLauf::kOhnePasswort);
    EXPECT_TRUE(Meldung("Es wurde kein Passwort für die Mail-Authentisierung angegeben."));
    EXPECT_EQ(aufnahme->inits, 0);

    aufnahme->initFehler = 7;
    EXPECT_EQ(lauf.Senden(auftrag, [] { return std::optional<std::string>("pw-xy"); }, nullptr),
              CInfoMailLauf::kInitFehler);
    EXPECT_TRUE(aufnahme->mails.empty());
    EXPECT_TRUE(Meldung("7 Verbindung verloren (*****)"));
    const std::string log = Log();
    EXPECT_NE(log.find("\tMailsystem: Initializing failed 7 Verbindung verloren (*****)\n"), std::string::npos);
    EXPECT_EQ(log.find("pw-xy"), std::string::npos);
}

TEST_F(InfoMailTest, FailedMailsAreCountedAndCancelStopsAfterTheCurrentOne)
{
    aufnahme->sendeFehler = 42;
    ASSERT_EQ(lauf.Senden(auftrag, {}, nullptr), CInfoMailLauf::kGesendet);
    EXPECT_EQ(lauf.Fehler(), 2);
    EXPECT_TRUE(Meldung("Beim Versenden der Mails sind 2 Fehler aufgetreten."));
    const std::string log = Log();
    EXPECT_NE(log.find("\tSendestatus: Fehler 42 Verbindung verloren (*****)\n"), std::string::npos);
    EXPECT_EQ(log.find("s3cret"), std::string::npos);

    aufnahme->mails.clear();
    aufnahme->sendeFehler = 0;
    CAbbruchNach fortschritt(1);
    lauf.Senden(auftrag, {}, &fortschritt);
    EXPECT_EQ(aufnahme->mails.size(), 1U);
    EXPECT_EQ(fortschritt.namen, (std::vector<std::string>{"Mus"}));
}

TEST_F(InfoMailTest, AttachmentsFromTheImportFolderWhenNoAttachmentFolderIsSet)
{
    app->WriteSettingString(kAblageSektion, DateiablageSchluessel(kAblageAnhang), "", 1);
    EXPECT_TRUE(MailAnhangOrdner().empty());
    app->WriteSettingString(kAblageSektion, DateiablageSchluessel(kAblageImEx), (basis / "imex").string(), 1);
    EXPECT_EQ(MailAnhangOrdner(), basis / "imex" / "Mail");
    einstellungstest::Schreiben(basis / "imex" / "Mail" / "con_.pdf", "CON");
    muster->m_strName = "CON";
    auftrag.elemente = {muster};
    lauf.Senden(auftrag, {}, nullptr);
    ASSERT_EQ(aufnahme->mails.size(), 1U);
    ASSERT_EQ(aufnahme->mails[0].anhaenge.size(), 2U);
    EXPECT_EQ(fs::path(aufnahme->mails[0].anhaenge[0]).filename(), "con_.htm");
    EXPECT_EQ(aufnahme->mails[0].inhalte[1], "CON");
}

TEST_F(InfoMailTest, SettingsOfTheDialog)
{
    CInfoMailEinstellungen e = CInfoMailEinstellungen::Lesen();
    EXPECT_EQ(e.betreff, "Stundenplan für ^l");
    EXPECT_EQ(e.text, "Stundenplan für ^l");
    EXPECT_EQ(e.klassenplaene, 0);
    e.text = "Hallo\r\n^l";
    e.formatLehrer = "Lehrer";
    e.klassenplaene = 1;
    e.datumAusFormat = 1;
    e.Schreiben(true);
    EXPECT_EQ(app->GetSettingString(kMailSektion, "mail_body", "", 1), "Hallo\\n^l");
    EXPECT_EQ(app->GetSettingString(kMailSektion, "mail_ttformat_s", "ungesetzt", 1), "ungesetzt");
    EXPECT_EQ(app->GetSettingInt(kMailSektion, "TTDate", 5, 1), 5);
    e.Schreiben(false);
    const CInfoMailEinstellungen zurueck = CInfoMailEinstellungen::Lesen();
    EXPECT_EQ(zurueck.text, "Hallo\r\n^l");
    EXPECT_EQ(zurueck.formatLehrer, "Lehrer");
    EXPECT_EQ(zurueck.klassenplaene, 1);
    EXPECT_EQ(zurueck.datumAusFormat, 1);
}

TEST_F(InfoMailTest, MailsArriveAtTheServer)
{
    CMailTestServer server("infomail_smtp");
    if (!server.Bereit()) GTEST_SKIP() << server.Grund();
    app->WriteSettingString(kMailSektion, "mailserver", server.Server(), 1);
    auto speicher = std::make_unique<CSpeicherPasswoerter>();
    speicher->Speichern(server.Server(), "planer", CMailTestServer::kPasswort);
    info.SetMailPasswortSpeicher(std::move(speicher));
    info.SetMailBibliothek(nullptr);
    ASSERT_EQ(info.LoadMailDll(), 0);
    CInfoMailLauf echt(info);
    echt.m_fnSeite = lauf.m_fnSeite;
    echt.m_strCaDatei = server.CaDatei();
    ASSERT_EQ(echt.Senden(auftrag, {}, nullptr), CInfoMailLauf::kGesendet);
    EXPECT_EQ(echt.Fehler(), 0);

    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 2U);
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "rcpt"), "muster@schule.de");
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "subject"), "Stundenplan für Muster ^1");
    EXPECT_EQ(CMailTestServer::Lesen(mails[0] / "att_mus.htm"), "Lehrer:Mus:20230904");
    EXPECT_EQ(CMailTestServer::Lesen(mails[1] / "rcpt"), "kl@schule.de");
    EXPECT_EQ(CMailTestServer::Lesen(mails[1] / "att_5a.htm"), "Klassen:5a:20230904");
    EXPECT_EQ(CMailTestServer::Lesen(mails[1] / "att_5b.htm"), "Klassen:5b:20230904");
    const std::string log = Log();
    EXPECT_NE(log.find("Muster\tmuster@schule.de\tStundenplan für Muster ^1\tSendestatus: ok"), std::string::npos);
    EXPECT_EQ(log.find("Ohne"), std::string::npos);
}

}  // namespace



namespace {

TEST(InfoMailSeite, WritesTheElementsTimetablePage)
{
    CStpDemoSchule schule("infomail_seite");
    ASSERT_TRUE(schule.Geladen());
    CStp* format = InfoMailFormat('L', "");
    ASSERT_NE(format, nullptr);
    const CElListe* lehrer = TheDaten().GetListe('L');
    ASSERT_GT(lehrer->GetSize(), 0);
    auto* element = dynamic_cast<CStpEl*>(lehrer->GetAt(0));
    ASSERT_NE(element, nullptr);
    CInfoHtmlDienste dienste;
    IListeHtmlDienste* vorher = SetListeHtmlDienste(&dienste);
    const fs::path ordner = testenv::FreshDir("infomail_seite_aus");
    const std::string pfad =
        SchreibeMailStundenplan(*element, *format, ordner.string(), "seite.htm", InfoMailTag(20230904), false);
    EXPECT_EQ(pfad, (ordner / "seite.htm").string());
    const std::string html = einstellungstest::Lesen(pfad);
    EXPECT_NE(html.find("<html"), std::string::npos) << html.substr(0, 200);
    EXPECT_EQ(TheInfoAusgabe().GetZiel(), nullptr);
    SetListeHtmlDienste(vorher);
}

}  // namespace
