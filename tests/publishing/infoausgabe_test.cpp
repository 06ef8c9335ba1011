// The Info output context: page names of substitution lists, profile
// checks and format resolution, the start date, the mail log, reset and
// the AutoInfo stop handshake.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "../base/einstellungstest.h"
#include "base/happ.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/infoeinstellungen.h"
#include "model/schule.h"
#include "publishing/infoausgabe.h"
#include "publishing/mail_bibliothek.h"
#include "publishing/infohtmldienste.h"
#include "publishing/infostpausgabe.h"
#include "support/testenv.h"
#include "timetable/stp.h"

namespace {

class InfoAusgabeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        info.Reset();
        info.Einstellungen() = CInfoEinstellungen();
        for (char art : {'K', 'L', 'M'}) TheDaten().GetListe(art)->DeleteAll();
        TheDaten().m_apStpFenster.clear();
        testenv::SetSchuljahr(0, 0);
    }

    static CElement* Element(char art, const std::string& name)
    {
        return TheDaten().GetListe(art)->FindByName(name, CElListe::kNameAnlegen | CElListe::kNameStill);
    }

    static CStp* Format(char art, const std::string& name)
    {
        auto stp = std::make_unique<CStp>();
        stp->m_nTyp = FensterTyp("St");
        stp->m_cArt = art;
        stp->m_strName = name;
        CStp* zeiger = stp.get();
        TheDaten().m_apStpFenster.push_back(std::move(stp));
        return zeiger;
    }

    CInfoAusgabe& info = TheInfoAusgabe();
};

TEST_F(InfoAusgabeTest, PageNamesOfSubstitutionLists)
{
    // Without the lists of a running export.
    EXPECT_EQ(info.HtmlDateiName('K', ""), "w00000");
    EXPECT_EQ(info.HtmlDateiName('L', ""), "v00000");
    EXPECT_EQ(info.HtmlDateiName('L', "---"), "vnnnnn");
    EXPECT_EQ(info.HtmlDateiName('K', "5a"), "______");

    CElListe* lehrer = TheDaten().GetListe('L');
    for (int i = 1; i <= 12; ++i) Element('L', "L" + std::to_string(i));
    CElement* klasse = Element('K', "5a");
    Element('K', "5a");  // found again: one class
    info.SetVertretungsListen(lehrer, TheDaten().GetListe('K'));
    EXPECT_EQ(info.HtmlDateiName('L', "---"), "v00013");
    EXPECT_EQ(info.HtmlDateiName('K', ""), "w00000");
    EXPECT_EQ(info.HtmlDateiName('K', "---"), "w00002");
    EXPECT_EQ(lehrer->GetAt(2)->m_nInfoFlags, 0);
    EXPECT_EQ(info.HtmlDateiName('L', "L3"), "v00003");
    EXPECT_EQ(lehrer->GetAt(2)->m_nInfoFlags, CElement::kInfoSeiteGeschrieben);
    EXPECT_EQ(info.HtmlDateiName('R', "5a"), "w00001");  // other kinds use the class list
    EXPECT_NE(klasse->m_nInfoFlags & CElement::kInfoSeiteGeschrieben, 0);
    EXPECT_EQ(info.HtmlDateiName('L', "5a"), "______");

    EXPECT_EQ(info.GetArtBuchstabe(0), 'c');
    EXPECT_EQ(info.GetArtBuchstabe(7), 'w');
    EXPECT_EQ(info.GetArtBuchstabe(8), ' ');
    EXPECT_EQ(info.GetArtBuchstabe(-1), ' ');
}

// A batch run reaches the output context of a school only after the load:
// making it keeps the profiles read; closing the document resets them.
TEST(InfoAusgabeSchule, MakingTheContextKeepsTheProfilesOfTheSchool)
{
    CSchule schule;
    const CSchulAuswahl auswahl(schule);
    CInfoStatischSettings& gelesen = TheInfoEinstellungen().m_aStatisch[0];
    gelesen.m_nZustand = 2;
    gelesen.m_strName = "Stundenpläne";
    CInfoAusgabe& info = TheInfoAusgabe();
    EXPECT_EQ(info.Statisch(0).m_nZustand, 2);
    EXPECT_EQ(info.Statisch(0).m_strName, "Stundenpläne");
    info.Reset();
    EXPECT_EQ(info.Statisch(0).m_nZustand, 0);
}

TEST_F(InfoAusgabeTest, CheckingProfilesDefinesAStandardProfileWhenNoneIs)
{
    info.Monitor(2).m_cArt = 'l';
    info.PruefeProfile();
    EXPECT_EQ(info.Statisch(0).m_strName, "Standard");
    EXPECT_EQ(info.Statisch(0).m_nZustand, 2);
    EXPECT_EQ(info.Monitor(0).m_strName, "Standard");
    EXPECT_EQ(info.Monitor(0).m_nZustand, 2);
    EXPECT_EQ(info.Monitor(2).m_cArt, 'L');

    // A defined profile elsewhere leaves the first alone.
    info.Einstellungen() = CInfoEinstellungen();
    info.Statisch(4).m_nZustand = 1;
    info.Monitor(7).m_nZustand = 1;
    info.PruefeProfile();
    EXPECT_EQ(info.Statisch(0).m_nZustand, 0);
    EXPECT_EQ(info.Statisch(0).m_strName, "");
    EXPECT_EQ(info.Monitor(0).m_nZustand, 0);
}

TEST_F(InfoAusgabeTest, ResolvingFindsFormatsByNameOrTheKindsDefaultAndTheDepartment)
{
    CStp* klassen = Format('K', "Klassen");
    CStp* lehrerStandard = Format('L', "Lehrer1");
    Format('L', "Lehrer2");
    CElement* abteilung = Element('M', "Nord");
    CInfoStatischSettings& profil = info.Statisch(0);
    profil.m_aFormatNamen[static_cast<std::size_t>(EInfoFormat::Klasse)] = "Klassen";
    profil.m_aFormatNamen[static_cast<std::size_t>(EInfoFormat::Lehrer)] = "weg";
    profil.m_strAbteilung = "Nord";
    CInfoAusgabe::Aufloesen(profil);
    EXPECT_EQ(profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Klasse)], klassen);
    EXPECT_EQ(profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Lehrer)], lehrerStandard);
    EXPECT_EQ(profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Raum)], nullptr);
    EXPECT_EQ(profil.m_pAbteilung, abteilung);

    // The writers take the resolved format's current name.
    klassen->m_strName = "Klassen neu";
    EXPECT_EQ(profil.FormatName(EInfoFormat::Klasse), "Klassen neu");
    EXPECT_EQ(profil.FormatName(EInfoFormat::Lehrer), "Lehrer1");
    EXPECT_EQ(profil.FormatName(EInfoFormat::Raum), "");
    abteilung->m_strName = "Sued";
    EXPECT_EQ(profil.AbteilungsName(), "Sued");
}

TEST_F(InfoAusgabeTest, StartDateFromTodayStaysInsideTheSchoolYear)
{
    struct Fall {
        int beginn, ende;
        bool abHeute;
        int heute;
        int erwartet;
    };
    const Fall faelle[] = {
        {20240902, 20250630, false, 20241015, 20240902},  // without the flag: the start
        {20240902, 20250630, true, 20241015, 20241015},   // today inside
        {20240902, 20250630, true, 20240902, 20240902},   // the first day
        {20240902, 20250630, true, 20250630, 20250630},   // the last day
        {20240902, 20250630, true, 20231115, 20241115},   // a year before: its day and month
        {20240902, 20250630, true, 20250801, 20250623},   // its day and month after the end: a week before it
        {20240902, 20250630, true, 20240815, 20250623},   // the summer before the start maps to the end year
        // A school year from January: a day and month before its start.
        {20250106, 20251219, true, 20260103, 20250106},
    };
    for (const Fall& fall : faelle) {
        testenv::SetSchuljahr(fall.beginn, fall.ende);
        CDatum datum;
        info.GetInfoStartDatum(fall.abHeute, datum, testenv::Datum(fall.heute));
        EXPECT_EQ(datum.GetYmd(), fall.erwartet) << fall.heute;
    }
}

TEST_F(InfoAusgabeTest, StartDateSettingReplacesOnlyInsideTheSchoolYear)
{
    testenv::SetSchuljahr(20240902, 20250630);
    const std::filesystem::path basis = testenv::FreshDir("infostart");
    CHApp app(einstellungstest::Plattform(basis));
    app.SetupSettingsStores(std::nullopt);
    CDatum datum;
    app.WriteSettingInt("Info", "StartDate", testenv::Datum(20250110).GetTag(), 1);
    info.GetInfoStartDatum(true, datum, testenv::Datum(20241015));
    EXPECT_EQ(datum.GetYmd(), 20250110);
    app.WriteSettingInt("Info", "StartDate", testenv::Datum(20250701).GetTag(), 1);
    info.GetInfoStartDatum(true, datum, testenv::Datum(20241015));
    EXPECT_EQ(datum.GetYmd(), 20241015);

    EXPECT_EQ(CInfoAusgabe::GetInfoVorlagenPfad(), (basis / "bin").string() + "\\");
    app.WriteSettingString("Info", "htmlpath", "/srv/vorlagen/", 1);
    EXPECT_EQ(CInfoAusgabe::GetInfoVorlagenPfad(), "/srv/vorlagen/");
}

TEST_F(InfoAusgabeTest, MailLogAppendsLinesWhileOn)
{
    const std::filesystem::path datei = testenv::FreshDir("infomaillog") / "mail.log";
    info.m_strMailLogDatei = datei.string();
    info.SchreibeMailLog("an Lehrer1");
    info.SchreibeMailLog("an Lehrer2");
    info.m_bMailLog = 0;
    info.SchreibeMailLog("nicht");
    std::ifstream ein(datei);
    std::string zeile1;
    std::string zeile2;
    std::string rest;
    std::getline(ein, zeile1);
    std::getline(ein, zeile2);
    EXPECT_FALSE(std::getline(ein, rest));
    EXPECT_NE(zeile1.find("\tan Lehrer1"), std::string::npos);
    EXPECT_EQ(zeile1.size(), std::string("15.12.2026 05:00:00\tan Lehrer1").size());
    EXPECT_NE(zeile2.find("\tan Lehrer2"), std::string::npos);

    // A folder that is not there: nothing, silently.
    info.m_bMailLog = 1;
    info.m_strMailLogDatei = (datei.parent_path() / "fehlt" / "mail.log").string();
    info.SchreibeMailLog("weg");
    EXPECT_FALSE(std::filesystem::exists(datei.parent_path() / "fehlt"));
}

TEST_F(InfoAusgabeTest, ResetClearsTheTargetWithoutOwningIt)
{
    // The target is owned by the output routine; a reset while it runs
    // must leave it alive.
    auto ziel = std::make_unique<CInfoStpAusgabe>();
    ziel->m_strDatei = "k00007.htm";
    CInfoStpAusgabe* zeiger = ziel.get();
    EXPECT_EQ(info.SetZiel(zeiger), zeiger);
    EXPECT_EQ(info.GetZiel(), zeiger);
    info.SetSpeicherAusgabe(1);
    info.SetVertretungsAusgabe(1);
    info.m_nMailMethode = 4;
    info.AutoInfoStatisch()[CInfoAusgabe::kZeit] = 600;
    info.Statisch(3).m_nZustand = 2;
    info.Einstellungen().m_nInfoDBWochen = 0;
    info.SetVertretungsListen(TheDaten().GetListe('L'), TheDaten().GetListe('K'));

    info.Reset();
    EXPECT_EQ(info.GetZiel(), nullptr);
    EXPECT_EQ(ziel->m_strDatei, "k00007.htm");
    EXPECT_EQ(info.IsSpeicherAusgabe(), 0);
    EXPECT_EQ(info.IsVertretungsAusgabe(), 0);
    EXPECT_EQ(info.m_nMailMethode, 0);
    EXPECT_EQ(info.m_bMailLog, 1);
    EXPECT_EQ(info.AutoInfoStatisch()[CInfoAusgabe::kZeit], -1);
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kFaellig], -1);
    EXPECT_EQ(info.Statisch(3).m_nZustand, 0);
    EXPECT_EQ(info.Einstellungen().m_nInfoDBWochen, 4);
    EXPECT_EQ(info.HtmlDateiName('L', "---"), "vnnnnn");  // the lists are gone
    EXPECT_EQ(info.Mail().Mail_Init(1, nullptr), 0);  // the unbound layer answers 0

    info.SetZiel(zeiger);
    EXPECT_EQ(info.SetZiel(nullptr), nullptr);
    EXPECT_EQ(info.GetZiel(), nullptr);
}

TEST_F(InfoAusgabeTest, StopHandshakeWaitsOnlyForARunningThread)
{
    std::atomic<int>& zustand = info.AutoInfoZustand();
    for (const int vorher : {CInfoAusgabe::kThreadStart, CInfoAusgabe::kThreadGestoppt}) {
        zustand = vorher;
        EXPECT_EQ(info.StopAutoInfoThread(), 0);
        EXPECT_EQ(zustand.load(), vorher);
    }

    // A thread that ticks and ends when it sees another state than 1.
    zustand = CInfoAusgabe::kThreadLaeuft;
    std::jthread faden([&zustand] {
        while (zustand.load() == CInfoAusgabe::kThreadLaeuft) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        zustand = CInfoAusgabe::kThreadGestoppt;
    });
    EXPECT_EQ(info.StopAutoInfoThread(), 0);
    EXPECT_EQ(zustand.load(), CInfoAusgabe::kThreadGestoppt);
    faden.join();
    zustand = CInfoAusgabe::kThreadStart;
}

TEST_F(InfoAusgabeTest, TheListHtmlServicesAnswerFromTheContext)
{
    CInfoHtmlDienste dienste;
    IListeHtmlDienste* vorher = SetListeHtmlDienste(&dienste);
    IListeHtmlDienste& aktiv = ListeHtmlDienste();
    EXPECT_FALSE(aktiv.ImSpeicher());
    EXPECT_FALSE(aktiv.ZwischenablageKopie());
    EXPECT_FALSE(aktiv.MitStylesheet());
    info.SetSpeicherAusgabe(1);
    EXPECT_TRUE(aktiv.ImSpeicher());
    EXPECT_TRUE(aktiv.ZwischenablageKopie());
    EXPECT_FALSE(aktiv.GetZiel().has_value());
    CInfoStpAusgabe ziel;
    ziel.m_strOrdner = "c:\\info\\w1\\k";
    ziel.m_strText2 = "unbenutzt";
    ziel.m_strDatei = "k00001.htm";
    info.SetZiel(&ziel);
    EXPECT_TRUE(aktiv.MitStylesheet());
    // The HTML writers take the target's folder and file name.
    const std::optional<CHtmlZiel> gesetzt = aktiv.GetZiel();
    ASSERT_TRUE(gesetzt.has_value());
    EXPECT_EQ(gesetzt->strOrdner, "c:\\info\\w1\\k");
    EXPECT_EQ(gesetzt->strDatei, "k00001.htm");
    info.SetZiel(nullptr);
    EXPECT_FALSE(aktiv.GetZiel().has_value());

    Element('L', "Hugo");
    info.SetVertretungsListen(TheDaten().GetListe('L'), nullptr);
    EXPECT_EQ(aktiv.HtmlDateiName('L', "Hugo"), "v00001");
    EXPECT_EQ(aktiv.HtmlDateiName('K', "---"), "wnnnnn");
    SetListeHtmlDienste(vorher);
}

}  // namespace
