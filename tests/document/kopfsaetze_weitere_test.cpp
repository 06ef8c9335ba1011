// The header settings records that carry the settings of the substitution
// planning, the minute timetable, the value calculation, the course
// planning, the publishing and the database layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/codepage.h"
#include "base/land.h"
#include "base/werteinstellungen.h"
#include "document/kopfsaetze.h"
#include "document/nachladendienste.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"
#include "model/kla.h"
#include "model/kopfwerte.h"
#include "model/kursplanung.h"
#include "model/landregeln.h"
#include "model/minuteneinstellungen.h"
#include "model/minutenstundenplan.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "support/testenv.h"

namespace {

std::vector<std::string> SchreibeWeitere()
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    WriteKopfEinstellungen(zeilen);
    zeilen.FinishLines();
    return zeilen.Zeilen();
}

int Nummer(const std::string& zeile) { return std::stoi(zeile.substr(2, 2)); }

std::vector<std::string> ZeilenMit(const std::vector<std::string>& zeilen, const std::string& tag)
{
    std::vector<std::string> mit;
    for (const std::string& zeile : zeilen) {
        if (zeile.rfind(tag, 0) == 0) mit.push_back(zeile);
    }
    return mit;
}

void LeseAlle(const std::vector<std::string>& zeilen)
{
    for (const std::string& zeile : zeilen) ReadKopfEinstellungen(Nummer(zeile), zeile);
}

std::string ZeileMit(const std::vector<std::string>& zeilen, const std::string& tag)
{
    for (const std::string& zeile : zeilen) {
        if (zeile.rfind(tag, 0) == 0) return zeile;
    }
    return {};
}

void AllesZuruecksetzen()
{
    TheVtrEinstellungen() = CVtrEinstellungen();
    TheMinutenEinstellungen() = CMinutenEinstellungen();
    TheKursPlanung() = CKursPlanung();
    TheInfoEinstellungen() = CInfoEinstellungen();
    TheKopfWerte() = CKopfWerte();
    ResetWertEinstellungen();
    CDaten& daten = TheDaten();
    daten.m_nKopfZahl5 = 0;
    daten.m_nKopfZahl6 = 10;
    daten.m_nKopfZahl7 = 1;
    daten.m_nKopfZahl8 = 13;
    daten.m_bKopfSchalter9 = false;
    daten.m_strKopfText.clear();
}

// Every setting of the records away from its default.
void SetzeAlles()
{
    CVtrEinstellungen& vtr = TheVtrEinstellungen();
    vtr.m_bVertretungsModus = true;
    vtr.m_bPausenaufsichtenZaehlen = vtr.m_bBetreuungenHalb = true;
    vtr.m_bZaehleVertretungen = false;
    vtr.m_bZaehleWerte = vtr.m_bZaehleBezahlte = true;
    vtr.m_nPausenEinstellungen = 4;
    vtr.m_nOptionen = 0xF8;
    vtr.m_nOptionen2 = 0xC0;
    vtr.m_nOptionenWeitere = 17;
    vtr.m_nOptionen3 = 0x0C;
    vtr.m_strZustaende = "abc";
    vtr.m_aWerte = {1, 2, 3, 4, 5, 6, 65535};
    vtr.m_strText = "Vertretung Text";
    vtr.m_nProzent1 = 30;
    vtr.m_nProzent2 = 250;
    vtr.m_nZaehlerGrenze1 = 12;
    vtr.m_nZaehlerGrenze2 = 9999;
    vtr.m_nZaehlZeitraum = 3;
    vtr.m_nMaxZaehler = 0;
    vtr.m_nKopfSchalter = 0xA8;
    vtr.m_bFachAutomatisch = true;
    vtr.m_aZiffern = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};

    CMinutenEinstellungen& minuten = TheMinutenEinstellungen();
    // The record keeps any value; the ranges are the dialog's.
    minuten.m_nStdLaenge = 7 * 60 + 45;
    minuten.m_nWegezeit = 5;
    minuten.m_nKlaPause = 90;
    minuten.m_nKlaPauseMax = 10;
    minuten.m_nLePause = 0;
    minuten.m_nRaumPause = 45;

    CKursPlanung& kurse = TheKursPlanung();
    kurse.m_aPlanung = {2, 3, 4, 5, 6, 7, 8};
    kurse.m_aOptimierung = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    kurse.SetJahrgang(11);

    CInfoEinstellungen& info = TheInfoEinstellungen();
    info.m_nInfoDBWochen = 7;
    info.m_strBodyAttribute = "web";
    info.m_strTabellenAttribute = "ftp";
    // Profile 1 travels in "AA55" as well (all of it that files before the
    // profiles knew).
    CInfoStatischSettings& erstes = info.m_aStatisch[0];
    erstes.m_nZustand = 2;
    erstes.m_strName = "Web";
    erstes.ArtenAusText("KRkc");
    erstes.m_aFormatNamen = {"a", "b", "c", "d", "e", "f", "g"};
    erstes.m_nWochen = 7;
    erstes.m_nNaviBreite = 150;
    erstes.InfoFlagsFromText("00004200");
    CInfoMonitorSettings& monitor1 = info.m_aMonitor[0];
    monitor1.m_nZustand = 1;
    monitor1.m_strName = "Halle";
    monitor1.m_strFormatName = "t14";
    monitor1.m_nTage = 2;
    monitor1.m_nZeilen = 6;
    monitor1.m_nRefresh = 4;
    monitor1.m_strText = "t18";
    CInfoMonitorSettings& monitor3 = info.m_aMonitor[2];
    monitor3.m_nZustand = 3;
    monitor3.m_cArt = 'L';
    monitor3.m_strName = "Plan";
    monitor3.m_strFormatName = "Ziel";
    monitor3.m_nTage = 4;
    monitor3.m_nZeilen = 8;
    monitor3.m_nRefresh = 9;
    monitor3.m_strText = "t";
    monitor3.m_bTagesTexte = 1;
    CInfoStatischSettings& achtes = info.m_aStatisch[7];
    achtes.m_nZustand = 1;
    achtes.m_strName = "Lehrer";
    achtes.ArtenAusText("Lkl");
    achtes.m_aFormatNamen = {"1", "2", "3", "4", "5", "6", "7"};
    achtes.m_nWochen = 3;
    achtes.m_nNaviBreite = 100;
    achtes.InfoFlagsFromText("00000010");
    achtes.m_strAuswahl = "x";
    achtes.m_strStatistikFilter = "y";
    achtes.m_strAbteilung = "Format";

    CKopfWerte& kopf = TheKopfWerte();
    kopf.m_bSicherung = false;
    kopf.m_nDbZahl = 42;
    kopf.m_nStartFensterTyp = 'S' << 8 | 'P';
    kopf.m_cStartFensterArt = 'K';
    kopf.m_strStartFensterName = "Klassenplan";

    WertEinstellungen werte;
    werte.m_nFlags = 0xFF;
    werte.m_nFlags2 = 0x01;
    werte.m_nFaktor = 250000;
    werte.m_nDezimalstellen = 1;
    werte.m_nJahresWochenModus = 1;
    SetWertEinstellungen(werte);

    CDaten& daten = TheDaten();
    daten.m_nKopfZahl5 = 5;
    daten.m_nKopfZahl6 = 0;
    daten.m_nKopfZahl7 = 77;
    daten.m_nKopfZahl8 = 0;
    daten.m_bKopfSchalter9 = true;
    daten.m_strKopfText = "Text der Schule";
}

class KopfWeitereTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllesZuruecksetzen();
        SetLandKz("DE");
        SetBundeslandKz("BAY");
        testenv::SetZeitraster(5, 4);
        TheZeitraster().Rebuild();
        TheDaten().m_nDatenVersion = 2005;
        TheDaten().m_nKopfVersion = 7;
    }
    void TearDown() override
    {
        AllesZuruecksetzen();
        SetLandKz("");
        SetBundeslandKz("");
        CreateLandRegeln("", "");
        TheDaten().m_strSchulart.clear();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().m_nKopfVersion = 0;
        TheDaten().m_nDatenVersion = 0;
        testenv::SetZeitraster(0, 0);
    }
};

TEST_F(KopfWeitereTest, EverySettingComesBackAndStoresTheSameLines)
{
    SetzeAlles();
    const std::vector<std::string> erst = SchreibeWeitere();
    EXPECT_EQ(ZeileMit(erst, "AA30"),
              "AA30 2  745 0 5 130 010   0 045 1   11 1101111411111 ,abc,1~2~3~4~5~6~65535~1~17~1~1,Vertretung Text,30,"
              "250,12,9999,3,0,168,1");
    EXPECT_EQ(ZeileMit(erst, "AA53"),
              "AA53111111111a4 30 DEBAY                       ,2~3~4~5~6~7~8~4,1~2~3~4~5~6~7~8~9~10,SPKKlassenplan,"
              "250000~1,5,0,77,0,1,1");
    EXPECT_EQ(ZeileMit(erst, "AA54"), "AA54 112234567891234");
    EXPECT_EQ(ZeileMit(erst, "AA55"), "AA55     ,KRkc,a,b,c,e,f,g,7,web,ftp,150,d,00004200,t14,2,6,4,t18");
    EXPECT_EQ(ZeilenMit(erst, "AA57"), (std::vector<std::string>{"AA57 1  1K     ,Halle,t14,2,6,4,t18,00000000",
                                                                  "AA57 3  3L     ,Plan,Ziel,4,8,9,t,00000001"}));
    EXPECT_EQ(ZeilenMit(erst, "AA59"),
              (std::vector<std::string>{"AA59 1  2      ,Web,KRkc,a,b,c,d,e,f,g,7,150,00004200",
                                        "AA59 8  1      ,Lehrer,Lkl,1,2,3,4,5,6,7,3,100,00000010,x,y,Format"}));
    EXPECT_EQ(ZeileMit(erst, "AA60"), "AA60           ,42");
    EXPECT_EQ(ZeileMit(erst, "AA61"), "AA61      ,Text der Schule");

    AllesZuruecksetzen();
    KopfLeseSchalterLoeschen();
    LeseAlle(erst);
    EXPECT_EQ(SchreibeWeitere(), erst);
}

TEST_F(KopfWeitereTest, SubstitutionRecordClampsAndDefaults)
{
    struct Fall {
        const char* felder;
        int prozent1, prozent2, grenze1, grenze2;
    };
    const Fall faelle[] = {
        {",,,,20,,0,", 30, 100, 0, -1},
        {",,,,400,100,-5,12000", 300, 100, -1, 9999},
    };
    for (const Fall& fall : faelle) {
        TheVtrEinstellungen().m_nZaehlZeitraum = 3;
        TheVtrEinstellungen().m_nMaxZaehler = 0;
        TheVtrEinstellungen().m_nKopfSchalter = 0x08;
        TheVtrEinstellungen().m_bFachAutomatisch = true;
        ReadKopfEinstellungen(30, "AA30" + std::string(49, ' ') + fall.felder);
        const CVtrEinstellungen& vtr = TheVtrEinstellungen();
        // A file written before the counting period, the maximum counter and
        // the switches were stored gives their defaults.
        EXPECT_EQ(vtr.m_nZaehlZeitraum, 1);
        EXPECT_EQ(vtr.m_nMaxZaehler, 10);
        EXPECT_EQ(vtr.m_nKopfSchalter, 0);
        EXPECT_FALSE(vtr.m_bFachAutomatisch);
        EXPECT_EQ(vtr.m_nProzent1, fall.prozent1) << fall.felder;
        EXPECT_EQ(vtr.m_nProzent2, fall.prozent2) << fall.felder;
        EXPECT_EQ(vtr.m_nZaehlerGrenze1, fall.grenze1) << fall.felder;
        EXPECT_EQ(vtr.m_nZaehlerGrenze2, fall.grenze2) << fall.felder;
        // Blank counting digits: substitutions, special duties, releases,
        // cancellations and the break settings count; values and paid ones
        // do not.
        EXPECT_TRUE(vtr.m_bZaehleVertretungen && vtr.m_bZaehleSondereinsaetze && vtr.m_bZaehleFreisetzungen &&
                    vtr.m_bZaehleEntfaelle);
        EXPECT_FALSE(vtr.m_bZaehleWerte || vtr.m_bZaehleBezahlte);
        EXPECT_EQ(vtr.m_nPausenEinstellungen, 1);
        const CMinutenEinstellungen& minuten = TheMinutenEinstellungen();
        EXPECT_EQ(minuten.m_nStdLaenge, 0);
        EXPECT_EQ(minuten.m_nWegezeit, 0);
        EXPECT_EQ(minuten.m_nKlaPause, 1);
        EXPECT_EQ(minuten.m_nKlaPauseMax, 4);
        EXPECT_EQ(minuten.m_nLePause, 1);
        EXPECT_EQ(minuten.m_nRaumPause, 0);
    }

    // A counter limit of 0 is written as "0" and reads back as 0 (an empty
    // field reads as none); an empty list of values leaves them and the
    // text alone.
    TheVtrEinstellungen().m_nZaehlerGrenze1 = 0;
    TheVtrEinstellungen().m_aWerte[0] = 9;
    TheVtrEinstellungen().m_strText = "bleibt";
    const std::string zeile = ZeileMit(SchreibeWeitere(), "AA30");
    ReadKopfEinstellungen(30, zeile.substr(0, zeile.find(",0~")) + ",,,,");
    EXPECT_EQ(TheVtrEinstellungen().m_aWerte[0], 9);
    EXPECT_EQ(TheVtrEinstellungen().m_strText, "bleibt");
    ReadKopfEinstellungen(30, zeile);
    EXPECT_EQ(TheVtrEinstellungen().m_nZaehlerGrenze1, 0);
}

TEST_F(KopfWeitereTest, SchoolRecordBackupValueDisplayAndOptions)
{
    // Columns 4 and 6 set, the country at column 19.
    const std::string kopf = "AA531 1            DENRWE";
    // A blank backup column sets the backup; "a" clears it.
    TheKopfWerte().m_bSicherung = false;
    ReadKopfEinstellungen(53, kopf);
    EXPECT_TRUE(TheKopfWerte().m_bSicherung);
    std::string zeile = kopf;
    zeile[13] = 'a';
    ReadKopfEinstellungen(53, zeile);
    EXPECT_FALSE(TheKopfWerte().m_bSicherung);

    // Empty value display: unit 100000 and 3 decimals; North Rhine-Westphalia
    // counts annual weeks from single days when field 10 is empty.
    ReadKopfEinstellungen(53, kopf + std::string(20, ' ') + ",,,,0~,,,,,,");
    const WertEinstellungen& werte = GetWertEinstellungen();
    EXPECT_EQ(werte.m_nFaktor, WertEinstellungen::kFaktorEins);
    EXPECT_EQ(werte.m_nDezimalstellen, 3);
    EXPECT_EQ(werte.m_nJahresWochenModus, WertEinstellungen::kWochenAusEinzeltagen);
    EXPECT_EQ(TheDaten().m_nKopfZahl6, 10);
    EXPECT_EQ(TheDaten().m_nKopfZahl8, 13);

    // Columns 4 and 6 set their bits (0x01, 0x04) and keep others; the
    // next file starts without them.
    EXPECT_EQ(werte.m_nFlags, 0x05);
    WertEinstellungen mehr = werte;
    mehr.m_nFlags |= 0x80;
    SetWertEinstellungen(mehr);
    ReadKopfEinstellungen(53, kopf);
    EXPECT_EQ(GetWertEinstellungen().m_nFlags, 0x85);
    KopfLeseSchalterLoeschen();
    EXPECT_EQ(GetWertEinstellungen().m_nFlags, 0);
}

TEST_F(KopfWeitereTest, InfoValuesOfOlderFilesFillTheFirstProfiles)
{
    const std::string aa55 = "AA55     ,KL,t2,t3,t4,t5,t6,t7,8,t9,t10,50,t12,FF,t14,0,2,0,t18";
    CInfoEinstellungen& info = TheInfoEinstellungen();
    const CInfoStatischSettings& statisch = info.m_aStatisch[0];
    const CInfoMonitorSettings& monitor = info.m_aMonitor[0];

    TheDaten().m_nDatenVersion = 2005;
    info.m_aStatisch[0].m_bMitVertretungen = 0;
    ReadKopfEinstellungen(55, aa55);
    // The profiles of the older file are in use, so a store keeps them.
    EXPECT_EQ(statisch.m_nZustand, 2);
    EXPECT_EQ(statisch.m_strName, "Standard");
    EXPECT_EQ(statisch.m_bMitVertretungen, 1);
    EXPECT_EQ(monitor.m_nZustand, 2);
    EXPECT_EQ(monitor.m_strName, "Standard");
    EXPECT_EQ(statisch.ArtenText(), "KL");
    EXPECT_EQ(statisch.m_aFormatNamen, (std::array<std::string, kInfoFormate>{"t2", "t3", "t4", "t12", "t5", "t6", "t7"}));
    EXPECT_EQ(statisch.m_nWochen, 8);
    EXPECT_EQ(statisch.m_nNaviBreite, 130);
    EXPECT_EQ(statisch.InfoFlagsToText(), "0000001F");
    EXPECT_EQ(monitor.m_strFormatName, "t14");
    EXPECT_EQ(monitor.m_nTage, 1);
    EXPECT_EQ(monitor.m_nZeilen, 5);
    EXPECT_EQ(monitor.m_nRefresh, 3);
    EXPECT_EQ(monitor.m_strText, "t18");
    EXPECT_EQ(info.m_nInfoDBWochen, 8);
    EXPECT_EQ(info.m_strBodyAttribute, "t9");
    const std::vector<std::string> gespeichert = SchreibeWeitere();
    EXPECT_EQ(ZeileMit(gespeichert, "AA59"), "AA59 1  2      ,Standard,KL,t2,t3,t4,t12,t5,t6,t7,8,130,0000001F");
    EXPECT_EQ(ZeileMit(gespeichert, "AA57"), "AA57 1  2K     ,Standard,t14,1,5,3,t18,00000000");
    // A defined profile keeps its name and state.
    info.m_aStatisch[0].m_nZustand = 1;
    info.m_aStatisch[0].m_strName = "Web";
    ReadKopfEinstellungen(55, aa55);
    EXPECT_EQ(statisch.m_nZustand, 1);
    EXPECT_EQ(statisch.m_strName, "Web");

    // From 2006 on the profile records carry the profiles: the same line
    // changes only the InfoDB weeks and the two attribute texts.
    info = CInfoEinstellungen();
    TheDaten().m_nDatenVersion = 2007;
    ReadKopfEinstellungen(55, aa55);
    EXPECT_EQ(info.m_nInfoDBWochen, 8);
    EXPECT_EQ(info.m_strBodyAttribute, "t9");
    EXPECT_EQ(info.m_strTabellenAttribute, "t10");
    EXPECT_EQ(statisch.ArtenText(), "");
    EXPECT_EQ(statisch.m_aFormatNamen[0], "");
    EXPECT_EQ(statisch.m_nWochen, 4);
    EXPECT_EQ(statisch.InfoFlagsToText(), "00013500");
    EXPECT_EQ(monitor.m_strFormatName, "");
    EXPECT_EQ(monitor.m_nRefresh, 4);
}

TEST_F(KopfWeitereTest, ProfileRecordsApplyTheirMinimumsAndSkipBadNumbers)
{
    CInfoEinstellungen& info = TheInfoEinstellungen();
    // Numbers outside "1" to "8" are ignored.
    ReadKopfEinstellungen(57, "AA57 9  1K     ,Plan");
    ReadKopfEinstellungen(59, "AA59 0  1      ,Profil");
    for (const auto& monitor : info.m_aMonitor) EXPECT_EQ(monitor.m_nZustand, 0);
    for (const auto& profil : info.m_aStatisch) EXPECT_EQ(profil.m_nZustand, 0);

    info.m_aStatisch[1].m_bMitVertretungen = 0;
    ReadKopfEinstellungen(59, "AA59 2  2      ,Profil,c,,,,,,,,1,80,00000001");
    const CInfoStatischSettings& profil = info.m_aStatisch[1];
    EXPECT_EQ(profil.m_nZustand, 2);
    EXPECT_EQ(profil.m_bSchuelerNachKlasse, 1);
    EXPECT_EQ(profil.m_nNaviBreite, 130);  // below 100
    EXPECT_EQ(profil.m_bMitVertretungen, 1);
    EXPECT_EQ(profil.m_abLangnamen[0], 1);
    EXPECT_EQ(profil.m_bVtrAlleKlassen, 0);
    ReadKopfEinstellungen(59, "AA59 3  1      ,Breit,,,,,,,,,1,100");
    EXPECT_EQ(info.m_aStatisch[2].m_nNaviBreite, 100);  // the smallest width kept

    ReadKopfEinstellungen(57, "AA57 4  2l     ,Monitor,Liste,0,2,0,,00000003");
    const CInfoMonitorSettings& monitor = info.m_aMonitor[3];
    EXPECT_EQ(monitor.m_nZustand, 2);
    EXPECT_EQ(monitor.m_cArt, 'l');
    EXPECT_EQ(monitor.m_nTage, 1);
    EXPECT_EQ(monitor.m_nZeilen, 5);
    EXPECT_EQ(monitor.m_nRefresh, 3);
    EXPECT_EQ(monitor.m_bTagesTexte, 1);
    ReadKopfEinstellungen(57, "AA57 5  1K     ,Kanten,Liste,1,5,1");
    EXPECT_EQ(info.m_aMonitor[4].m_nTage, 1);
    EXPECT_EQ(info.m_aMonitor[4].m_nZeilen, 5);
    EXPECT_EQ(info.m_aMonitor[4].m_nRefresh, 1);

    // Profiles never edited are not written.
    const std::vector<std::string> zeilen = SchreibeWeitere();
    EXPECT_EQ(ZeilenMit(zeilen, "AA57").size(), 2U);
    EXPECT_EQ(ZeilenMit(zeilen, "AA59").size(), 2U);
}

TEST_F(KopfWeitereTest, CourseSelectionNamesItsClass)
{
    CElement* klasse = TheDaten().GetListe('K')->FindByName("5a", CElListe::kNameAnlegen | CElListe::kNameStill);
    ASSERT_NE(klasse, nullptr);
    ReadKopfEinstellungen(56, "AA56     ,7,5a");
    EXPECT_EQ(TheKursPlanung().GetJahrgang(), 7);
    // The class is taken after the file is read, and counts as selected
    // while it has course students.
    NachLadenDienste().KursKlasseAufloesen();
    EXPECT_EQ(TheKursPlanung().GetKlasse(), nullptr);
    static_cast<CKla*>(klasse)->m_nKlaFlagsC |= CKla::kKursKlasse;
    EXPECT_EQ(TheKursPlanung().GetKlasse(), klasse);
    EXPECT_EQ(ZeileMit(SchreibeWeitere(), "AA56"), "AA56     ,7,5a");
    TheDaten().GetListe('K')->DeleteAll();
    EXPECT_EQ(ZeileMit(SchreibeWeitere(), "AA56"), "AA56     ,7");
}

}  // namespace

namespace {

// A file after one with minute data starts in the period timetable.
TEST_F(KopfWeitereTest, TheNextFileStartsWithoutTheLastFilesMinuteData)
{
    GetZeitrasterSchalter().bMinutenDaten = true;
    TheMinutenEinstellungen().m_bMinutenModus = true;
    KopfLeseSchalterLoeschen();
    EXPECT_FALSE(IsMinutenStundenplan());
    EXPECT_FALSE(TheMinutenEinstellungen().m_bMinutenModus);
}

TEST_F(KopfWeitereTest, OnlyAFileWithoutTheMarkOfSavedFilesGetsTheTestSchoolRewrite)
{
    CKopfDokumentWerte werte;
    const std::string probe = "AA02 20240902 20250711   5 4  0      1";
    TheKopfWerte().m_bKopfFlag = true;
    KopfLeseSchalterLoeschen();
    ReadKopfSatz(2, probe, werte);
    EXPECT_FALSE(TheKopfWerte().m_bKopfFlag);
    ReadKopfSatz(2, probe + std::string(11, ' ') + "*", werte);
    EXPECT_TRUE(TheKopfWerte().m_bKopfFlag);
    // The school's own data keep their names.
    CElement* raum = TheDaten().GetListe('R')->FindByName("R12", CElListe::kNameAnlegen | CElListe::kNameStill);
    TheDaten().TranslateTestSchool(0);
    EXPECT_EQ(raum->m_strName, "R12");
    KopfLeseSchalterLoeschen();
    TheDaten().TranslateTestSchool(0);
    EXPECT_EQ(raum->m_strName, "Ra12");
    TheDaten().GetListe('R')->DeleteAll();
}

}  // namespace
