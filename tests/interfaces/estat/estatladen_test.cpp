// Loading the value tables from a small value package: the filters of each
// reader, the chain with its cache "bsst.dat", the two messages shown once,
// the occupation map from the code pairs, the reread of the settings, and
// the background load with its busy flag.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/happ.h"
#include "base/inidatei.h"
#include "interfaces/estat/estatanzeige.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdienste.h"
#include "model/estatlisten.h"
#include "model/schule.h"
#include "model/schuljahr.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Tabelle(const std::string& name, const std::vector<std::string>& spalten,
                    const std::vector<std::vector<std::string>>& zeilen)
{
    std::string text = "<table name=\"" + name + "\"><columndef>";
    for (const std::string& spalte : spalten) text += "<column>" + spalte + "</column>";
    text += "</columndef><rows>";
    for (const auto& zeile : zeilen) {
        text += "<row>";
        for (const std::string& zelle : zeile) text += zelle.empty() ? "<cl/>" : "<cl>" + zelle + "</cl>";
        text += "</row>";
    }
    return text + "</rows></table>\n";
}

// The reference day is 16.12.2026, the school year starts on 1.9.2026.
std::string Paket()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<estat>\n";
    text += Tabelle("SVN_SD_WERTELISTE",
                    {"WL_WT_WERTE_TYP_ID", "WL_WERTELISTE_ID", "WL_KURZ_BEZEICHNUNG", "WL_LANG_BEZEICHNUNG",
                     "WL_SCHLUESSEL", "WL_VON", "WL_BIS"},
                    {
                        {"24", "1", "Zwei", "Zwei lang", "", "", ""},
                        {"24", "2", "Morgen", "", "", "17.12.2026", ""},
                        {"24", "3", "Gestern", "", "", "", "15.12.2026"},
                        {"24", "4", "Heute", "", "", "16.12.2026", "16.12.2026"},
                        {"19", "5", "Null19", "", "0", "", ""},
                        {"19", "6", "Eins19", "", "1", "", ""},
                        {"18", "7", "Null18", "", "0", "", ""},
                        {"27", "8", "kurz", "Lang27", "", "", ""},
                        {"46", "9", "K46", "", "S46", "", ""},
                        {"64", "10", "Profil A", "", "", "", ""},
                        {"99", "11", "Fremd", "", "", "", ""},
                    });
    text += Tabelle("SVN_ZUORD_BLDGANG_DIENSTSTELLE", {"ZBD_BDG_BILDUNGSGANG_ID", "ZBD_WL_ZBD_STATUS_ID"},
                    {{"100", "540"}, {"100", "546"}, {"101", "539"}, {"999", "542"}});
    text += Tabelle("SVN_SD_BILDUNGSGANG", {"BDG_KURZ_BEZEICHNUNG", "BDG_BILDUNGSGANG_ID", "BDG_SCHLUESSEL"},
                    {{"X", "101", "31102"}, {"BK", "100", "31101"}});
    text += Tabelle("SVN_SD_BSST_BLDG", {"BB_BSST_BLDG_ID", "BB_BDG_BILDUNGSGANG_ID", "BB_WL_PROFIL_ID", "BB_BIS"},
                    {{"200", "100", "10", ""}, {"201", "100", "10", "31.08.2026"}, {"202", "101", "10", ""}});
    text += Tabelle("SVN_SD_BSST_JGSTUFE", {"JS_BSST_JGSTUFE_ID", "JS_BB_BSST_BLDG_ID", "JS_JAHRGANGSSTUFE"},
                    {{"300", "200", "7"}, {"301", "201", "8"}});
    text += Tabelle("SVN_SD_BSST_UKATEGORIE",
                    {"UK_BSST_UKATEGORIE_ID", "UK_JS_BSST_JGSTUFE_ID", "UK_WL_UKATEGORIE_ID", "UK_WL_UNTERRICHTSFORM_ID"},
                    {{"400", "300", "11", "12"}, {"401", "301", "1", "1"}});
    text += Tabelle("SVN_SD_BSST_UFACH",
                    {"BF_BSST_UFACH_ID", "BF_UK_BSST_UKATEGORIE_ID", "BF_UF_UNTERRICHTSFACH_ID", "BF_S_SOLL_MIN",
                     "BF_S_SOLL_MAX"},
                    {{"500", "400", "600", "2", "4"}, {"501", "400", "601", "123456", "7"}, {"502", "401", "600", "1", "1"}});
    text += Tabelle("SVN_SD_AUSBILDUNGSBERUF",
                    {"ABF_AUSBILDUNGSBERUF_ID", "ABF_KURZ_BEZEICHNUNG", "ABF_SCHLUESSEL", "ABF_BIS"},
                    {{"700", "Beruf1", "00101", ""}, {"701", "Beruf4", "00104", "01.09.2026"},
                     {"702", "Beruf9", "00109", "31.08.2026"}});
    text += Tabelle("SVN_SD_AMTSDIENSTBEZ",
                    {"ADB_AMTSDIENSTBEZ_ID", "ADB_LANG_BEZEICHNUNG_M", "ADB_KUERZEL", "ADB_VON", "ADB_BIS"},
                    {{"800", "Studienrat", "StR", "", ""}, {"801", "Alt", "A", "", "1.1.2020"}});
    text += Tabelle("SVN_SD_SCHULZWEIG",
                    {"SZW_SCHULZWEIG_ID", "SZW_KURZ_BEZEICHNUNG", "SZW_KUERZEL", "SZW_VON", "SZW_BIS"},
                    {{"900", "Zweig", "ZW", "1.1.2020", ""}});
    text += Tabelle("SVN_SD_REDUKTION",
                    {"RKT_REDUKTION_ID", "RKT_KURZ_BEZEICHNUNG", "RKT_WL_REDUKTIONSZUORD_ID", "RKT_VON", "RKT_BIS"},
                    {{"1000", "Red", "77", "", ""}});
    text += Tabelle("SVN_SD_LEHRBEREICH", {"LBE_LEHRBEREICH_ID", "LBE_KURZ_BEZEICHNUNG"}, {{"1100", "LB"}});
    return text + "</estat>\n";
}

std::vector<std::string> Texte(const CEStatWerte& werte)
{
    std::vector<std::string> texte;
    for (const auto& wert : werte) texte.push_back(wert->Text);
    return texte;
}

std::vector<std::int64_t> Ids(const CEStatWerte& werte)
{
    std::vector<std::int64_t> ids;
    for (const auto& wert : werte) ids.push_back(wert->Id);
    return ids;
}

// Records what a load shows.
class CAnzeigeAufnahme final : public IEStatLadeAnzeige {
public:
    void WartenZeigen(std::string_view text) override { warten.emplace_back(text); }
    void WartenEnde() override { ++wartenEnde; }
    void FortschrittBereich(int zeilen, std::string_view text) override
    {
        bereiche.emplace_back(std::string(text) + ":" + std::to_string(zeilen));
    }
    void FortschrittSchritt() override { ++schritte; }

    std::vector<std::string> warten;
    int wartenEnde = 0;
    std::vector<std::string> bereiche;
    int schritte = 0;
};

void PaketDateiSchreiben(const fs::path& datei, const std::string& text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

}  // namespace

class EStatLadenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ASSERT_TRUE(m_App.WriteSettingString("BW-EStat", "datapath", (m_Basis / "estat").string(), 1));
        fs::create_directories(m_Basis / "estat");
        PaketDateiSchreiben(m_Basis / "paket.xml", Paket());
        Ini().WriteString("xml", "importfile", (m_Basis / "paket.xml").string());
        TheSchuljahr().SetBeginnText("20260901");
        CEStatDaten& daten = GetEStatDaten();
        daten.Reset();
        daten.m_bPaketMeldung = daten.m_bXmlMeldung = 0;
        daten.m_IniDatei.clear();
        daten.m_fnHeute = [] {
            CDatum heute;
            heute.Set(20261216, 1);
            return heute;
        };
    }
    void TearDown() override
    {
        CEStatDaten& daten = GetEStatDaten();
        daten.Reset();
        daten.m_fnHeute = nullptr;
        daten.m_bPaketMeldung = daten.m_bXmlMeldung = 0;
        daten.m_IniDatei.clear();
        SetEStatLadeAnzeige(nullptr);
        TheSchuljahr().SetBeginnText(CSchuljahr::kStandardBeginn);
        SchulTest::TearDown();
    }

    [[nodiscard]] CIniDatei Ini() const { return CIniDatei(m_Basis / "estat" / "estat.ini"); }
    static CEStatWerte& Werte(int flag) { return *GetEStatDaten().TabelleVonFlag(flag); }

    fs::path m_Basis = testenv::FreshDir("estatladen");
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
};

TEST_F(EStatLadenTest, EachTableIsReadOnceWithItsFilters)
{
    CAnzeigeAufnahme anzeige;
    SetEStatLadeAnzeige(&anzeige);
    Ini().WriteString("Schule", "DIENSTSTELLE", "04100001");
    Ini().WriteString("Daten", "jstprofil", "5,6,,7");
    CEStatDaten& daten = GetEStatDaten();
    ASSERT_EQ(daten.LoadTabellen(0x1, kEStatAlleEinzeln), 0);
    EXPECT_EQ(daten.m_strDienststelle, "04100001");
    EXPECT_EQ(daten.m_aProfile, (CEStatIds{5, 6}));
    // Value lists: valid at the reference day, sorted by text; list 19
    // without key "0", list 18 with it; lists 27 and 31 by their long text.
    EXPECT_EQ(Texte(Werte(0x1)), (std::vector<std::string>{"Heute", "Zwei"}));
    EXPECT_EQ(Texte(Werte(0x20)), (std::vector<std::string>{"Eins19"}));
    EXPECT_EQ(Texte(Werte(0x400)), (std::vector<std::string>{"Null18"}));
    EXPECT_EQ(Texte(Werte(0x80000)), (std::vector<std::string>{"Lang27"}));
    ASSERT_EQ(Werte(0x8000).size(), 1u);
    EXPECT_EQ(Werte(0x8000)[0]->Code, "S46");
    EXPECT_EQ(Texte(daten.Tabelle(kEStatListe64)), (std::vector<std::string>{"Profil A"}));
    // A Bildungsgang once for its two assignments, none for an unknown key
    // or another status.
    EXPECT_EQ(Texte(Werte(kEStatBildungsgang)), (std::vector<std::string>{"BK (31101)"}));
    EXPECT_EQ(Werte(kEStatBildungsgang)[0]->Code, "31101");
    // Ausbildungsberufe valid in the school year, and the pairs of 31101.
    EXPECT_EQ(Ids(Werte(kEStatAusbildungsberuf)), (std::vector<std::int64_t>{700, 701}));
    ASSERT_NE(daten.GetAusbildungsberufe(100), nullptr);
    EXPECT_EQ(*daten.GetAusbildungsberufe(100), (CEStatIds{700, 701}));
    EXPECT_EQ(Texte(Werte(0x100)), (std::vector<std::string>{"Studienrat (StR)"}));
    EXPECT_EQ(Werte(0x2000)[0]->Code, "ZW");
    EXPECT_EQ(Werte(0x20000)[0]->Bezug, 77);
    EXPECT_EQ(Texte(Werte(0x4)), (std::vector<std::string>{"LB"}));
    EXPECT_EQ(daten.m_nGeladen & kEStatAlleEinzeln, kEStatAlleEinzeln);
    EXPECT_EQ(daten.m_nGeladen & kEStatUfach, 0);
    // The statistics pages' services: the reductions, which never become
    // the current table, and the office number.
    EStatDiensteAnmelden();
    ASSERT_FALSE(Werte(0x20000).empty());
    EXPECT_EQ(EStatListe64(0x20000).size(), Werte(0x20000).size());
    EXPECT_EQ(GetEStatDienste()->Dienststelle(), "04100001");
    SetEStatDienste(nullptr);
    ASSERT_FALSE(anzeige.bereiche.empty());
    EXPECT_EQ(anzeige.bereiche.front(), "Einlesen der Tabelle Werteliste:11");
    EXPECT_EQ(anzeige.bereiche[1], "Einlesen der Tabelle Bildungsgang:4");

    // Loaded tables answer from memory; Ctrl rereads only the settings.
    Ini().WriteString("Schule", "DIENSTSTELLE", "neu");
    PaketDateiSchreiben(m_Basis / "paket.xml", "<estat/>");
    EXPECT_EQ(daten.LoadTabellen(0x200, kEStatAlleEinzeln), 1);
    EXPECT_EQ(daten.m_strDienststelle, "04100001");
    EXPECT_EQ(daten.LoadTabellen(0x1, kEStatAlleEinzeln, true), 0);
    EXPECT_EQ(daten.m_strDienststelle, "neu");
    EXPECT_EQ(Texte(Werte(0x1)), (std::vector<std::string>{"Heute", "Zwei"}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(EStatLadenTest, TheChainComesFromThePackageAndItsCategoriesFromBsstDat)
{
    CEStatDaten& daten = GetEStatDaten();
    EXPECT_EQ(daten.LoadTabellen(kEStatUfach, 0), 0);
    EXPECT_EQ(Ids(Werte(kEStatBsstBldg)), (std::vector<std::int64_t>{200}));
    EXPECT_EQ(Werte(kEStatBsstBldg)[0]->Text, "Profil A");
    EXPECT_EQ(Werte(kEStatBsstBldg)[0]->Bezug, 100);
    EXPECT_EQ(Werte(kEStatBsstBldg)[0]->Zusatz, 10);
    EXPECT_EQ(Ids(Werte(kEStatJgstufe)), (std::vector<std::int64_t>{300}));
    EXPECT_EQ(Texte(Werte(kEStatUkategorie)), (std::vector<std::string>{"11,12"}));
    EXPECT_EQ(Texte(Werte(kEStatUfach)), (std::vector<std::string>{"00002/00004", "123456/00007"}));
    EXPECT_EQ(Werte(kEStatUfach)[0]->Bezug, 600);
    EXPECT_EQ(Werte(kEStatUfach)[0]->Zusatz, 400);
    EXPECT_EQ(daten.m_nGeladen & kEStatAusbildungsberuf, 0);

    // With the cache both category tables come from it, the rest of the
    // chain still from the package.
    daten.Reset();
    PaketDateiSchreiben(m_Basis / "estat" / "bsst.dat", "UFA\t555\t00001/00003\t600\t450\t\r\nUKA\t450\t9,9\t300\t0\t\r\n");
    EXPECT_EQ(daten.LoadTabellen(kEStatUfach, 0), 0);
    EXPECT_EQ(Ids(Werte(kEStatUfach)), (std::vector<std::int64_t>{555}));
    EXPECT_EQ(Ids(Werte(kEStatUkategorie)), (std::vector<std::int64_t>{450}));
    EXPECT_EQ(Ids(Werte(kEStatJgstufe)), (std::vector<std::int64_t>{300}));
    EXPECT_EQ(daten.m_nGeladen & (kEStatUfach | kEStatUkategorie), kEStatUfach | kEStatUkategorie);
}

TEST_F(EStatLadenTest, EachOfTheTwoMessagesIsShownOncePerRun)
{
    CEStatDaten& daten = GetEStatDaten();
    Ini().WriteString("xml", "importfile", "");
    EXPECT_EQ(daten.LoadTabellen(0x1, 0), -2);
    EXPECT_EQ(daten.LoadTabellen(0x1, 0), -2);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "Die E-Stat-Wertelisten wurden nicht gefunden.\nBitte importieren Sie das Wertelisten-Paket von E-Stat.");

    Ini().WriteString("xml", "importfile", (m_Basis / "fehlt.xml").string());
    EXPECT_EQ(daten.LoadTabellen(0x1, 0), -2);
    daten.Reset();
    EXPECT_EQ(daten.LoadTabellen(0x1, 0), -2);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2u);
    EXPECT_EQ(testenv::Meldungen().boxes[1].text,
              "Das XML-File mit den E-Stat-Exportdaten kann nicht geöffnet werden !\n"
              "Bitte importieren Sie das Wertelisten-Paket von E-Stat.");
    EXPECT_EQ(daten.m_nGeladen, 0);

    // The next request tries again.
    Ini().WriteString("xml", "importfile", (m_Basis / "paket.xml").string());
    EXPECT_EQ(daten.LoadTabellen(0x1, 0), 0);
}

TEST_F(EStatLadenTest, CodePairsMapEachBildungsgangToItsBerufe)
{
    CEStatDaten& daten = GetEStatDaten();
    const auto wert = [](std::int64_t id, const char* code) {
        auto neu = std::make_unique<CEStatWert>();
        neu->Id = id;
        neu->Code = code;
        return neu;
    };
    Werte(kEStatBildungsgang).push_back(wert(1, "31101"));
    Werte(kEStatBildungsgang).push_back(wert(2, "31102"));
    Werte(kEStatAusbildungsberuf).push_back(wert(10, "00101"));
    Werte(kEStatAusbildungsberuf).push_back(wert(11, "0010"));
    // A pair twice gives the id twice; unknown codes are skipped; the last
    // record is one character short; nothing after the NUL counts.
    EXPECT_EQ(daten.ReadBerufZuordnung(std::string_view("3110100101311020010131101001013110199999311010010\0003110200101", 60)), 0);
    ASSERT_NE(daten.GetAusbildungsberufe(1), nullptr);
    EXPECT_EQ(*daten.GetAusbildungsberufe(1), (CEStatIds{10, 10, 11}));
    EXPECT_EQ(*daten.GetAusbildungsberufe(2), (CEStatIds{10}));
    EXPECT_EQ(daten.ReadBerufZuordnung(std::string_view("\0", 1)), -1);
    EXPECT_EQ(daten.GetAusbildungsberufe(1)->size(), 3u);
    // The built-in table pairs 31101 with 00101.
    daten.Reset();
    Werte(kEStatBildungsgang).push_back(wert(1, "31101"));
    Werte(kEStatAusbildungsberuf).push_back(wert(10, "00101"));
    EXPECT_EQ(daten.ReadBerufZuordnung(), 0);
    EXPECT_EQ(*daten.GetAusbildungsberufe(1), (CEStatIds{10}));
}

TEST_F(EStatLadenTest, BackgroundLoadReadsTheChainAndWritesTheCacheBeforeItIsDone)
{
    CEStatDaten& daten = GetEStatDaten();
    PaketDateiSchreiben(m_Basis / "estat" / "bsst.dat", "UFA\t555\t00001/00003\t600\t450\t\r\n");
    ASSERT_TRUE(EStatLadeThread());
    // The request waits until the load is done.
    EXPECT_EQ(daten.LoadTabellen(kEStatUfach, 0), 0);
    EXPECT_EQ(daten.m_bLaedt.load(), 0);
    EXPECT_EQ(daten.HintergrundErgebnis(), 0);
    EXPECT_EQ(Texte(Werte(kEStatUfach)), (std::vector<std::string>{"00002/00004", "123456/00007"}));
    const std::string cache = DateiText(m_Basis / "estat" / "bsst.dat");
    EXPECT_NE(cache.find("UFA\t501\t123456/00007\t601\t400\t\r\n"), std::string::npos) << cache;
    EXPECT_NE(cache.find("UKA\t400\t11,12\t300\t0\t\r\n"), std::string::npos) << cache;

    // No second load while one runs; a request waits behind the wait window.
    CAnzeigeAufnahme anzeige;
    SetEStatLadeAnzeige(&anzeige);
    daten.m_bLaedt.store(1);
    EXPECT_FALSE(EStatLadeThread());
    std::thread fertig([&daten] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        daten.m_bLaedt.store(0);
    });
    EXPECT_EQ(daten.LoadTabellen(kEStatUfach, 0), 0);
    fertig.join();
    ASSERT_EQ(anzeige.warten.size(), 1u);
    EXPECT_EQ(anzeige.warten[0], "Die E-Stat Tabellen werden geladen - Bitte noch etwas Geduld.");
    EXPECT_EQ(anzeige.wartenEnde, 1);
}

TEST_F(EStatLadenTest, ResetStopsAndJoinsTheBackgroundLoadBeforeEmptying)
{
    CEStatDaten& daten = GetEStatDaten();
    ASSERT_TRUE(daten.StarteHintergrundLaden(TheSchule()));
    daten.Reset();
    EXPECT_EQ(daten.m_bLaedt.load(), 0);
    EXPECT_EQ(daten.m_nGeladen, 0);
    for (int index = 0; index < kEStatTabellen; ++index) EXPECT_TRUE(daten.Tabelle(index).empty()) << index;

    // Without a package named the load ends with -1.
    Ini().WriteString("xml", "importfile", "");
    ASSERT_TRUE(daten.StarteHintergrundLaden(TheSchule()));
    daten.HintergrundBeenden();
    EXPECT_EQ(daten.HintergrundErgebnis(), -1);
    EXPECT_EQ(daten.m_bLaedt.load(), 0);
}
